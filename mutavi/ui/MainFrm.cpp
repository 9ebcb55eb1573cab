#include "MainFrm.h"

#include "MutaviBitmaps.h"
#include "MutaviCommands.h"
#include "MutaviView.h"

#include <QGuiApplication>
#include <QScreen>

FrameSettings CMainFrame::Settings() {
    FrameSettings settings;
    settings.docTemplate = DocumentTemplate::FromString(MutaviCommands::kDocumentString);
    settings.menu = MutaviCommands::Menu();
    settings.accelerators = MutaviCommands::Accelerators();
    settings.style = FrameSettings::Style::FixedFullScreen;
    settings.icon = MutaviBitmaps::Icon(128);
    settings.titleShowsDocument = false;
    return settings;
}

CMainFrame::CMainFrame(Document& document, CMutaviView* view, RecentFileList& recentFiles)
    : MainFrame(Settings(), document, view, recentFiles) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    using namespace MutaviCommands;
    commands().Bind(Image, [view] { view->OnImage(); });
    commands().Bind(CloseAllImages, [view] { view->OnCloseAllImages(); });
    commands().Bind(Scheme, [view] { view->OnScheme(); });
    commands().Bind(Start, [view] { view->OnStart(); });
    commands().Bind(SetParameters, [view] { view->OnSetParameters(); });
    commands().Bind(GraphsAndFormulas, [view] { view->OnGraphsAndFormulas(); });
}

void CMainFrame::ShowFixed() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    move(area.topLeft());
    setFixedSize(area.size());
    show();
    // The frame with its title bar covers the screen: the client part is what the decoration leaves.
    const QSize decoration = frameGeometry().size() - size();
    if (decoration.width() > 0 || decoration.height() > 0)
        setFixedSize(area.size() - decoration);
    move(area.topLeft());
    centralWidget()->setFocus();
}
