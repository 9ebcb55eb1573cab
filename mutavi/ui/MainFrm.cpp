/*
 * Sets the frame up for this program and keeps it fitted to the screen. Settings gathers what the
 * base frame is built from, and the constructor then binds the bench's commands to the view, where
 * their work is done. PlaceOnScreen sizes the frame around the decoration known at that moment;
 * event calls it again when the decoration turns out different.
 */
#include "MainFrm.h"

#include "JournalController.h"
#include "MutaviBitmaps.h"
#include "MutaviCommands.h"
#include "MutaviDoc.h"
#include "MutaviView.h"

#include "FramePlacement.h"
#include "Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

// Static, because its result is an argument of the base class's constructor, before this object's
// own members exist.
FrameSettings CMainFrame::Settings() {
    FrameSettings settings;
    settings.docTemplate = MutaviCommands::Template();
    settings.docTemplate.filterName =
        QCoreApplication::translate("MutaviCommands", MutaviCommands::kFileFilter);
    settings.docTemplate.filterExtension = MutaviCommands::kFileExtension;
    settings.menu = MutaviCommands::Menu();
    settings.accelerators = MutaviCommands::Accelerators();
    settings.style = FrameSettings::Style::FixedFullScreen;
    settings.icon = MutaviBitmaps::Icon(128);
    settings.titleShowsDocument = false;
    settings.guideResource = MutaviCommands::GuideResource(Language::Current());
    settings.guideTitle = tr("Guide - Mutavi");
    return settings;
}

CMainFrame::CMainFrame(CMutaviDoc& document, CMutaviView* view, RecentFileList& recentFiles)
    : MainFrame(Settings(), document, view, recentFiles), m_view(view),
      m_journal(new JournalController(*this, document, *view)) {
    // CustomizeWindowHint turns off the default title bar buttons, so only those named here are
    // asked for. Set before the window is shown, since changing the flags hides a visible one.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    using namespace MutaviCommands;
    commands().Bind(Image, [view] { view->OnImage(); });
    commands().Bind(CloseAllImages, [view] { view->OnCloseAllImages(); });
    commands().Bind(Scheme, [view] { view->OnScheme(); });
    commands().Bind(Start, [view] { view->OnStart(); });
    commands().Bind(SetParameters, [view] { view->OnSetParameters(); });
    commands().Bind(GraphsAndFormulas, [view] { view->OnGraphsAndFormulas(); });
    // Flips what the view holds now, so the menu keeps no state of its own.
    commands().Bind(ExactModel, [this, view] { SetExactModel(!view->model().m_exact); });
    FollowHistory(document.history());
    SetExactModel(SavedExactModel());
}

void CMainFrame::SetExactModel(bool exact) {
    m_view->SetExactModel(exact);
    ShowModelSwitch(MutaviCommands::ExactModel, exact, tr(" — exact model"));
}

// The first placing gives the window its size before it appears; the second can use the margins of
// the native window, which may not exist before show.
void CMainFrame::ShowFixed() {
    PlaceOnScreen();
    show();
    PlaceOnScreen();
    centralWidget()->setFocus();
}

void CMainFrame::PlaceOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Noted before the resizing below, which can send events back into event: they then find equal
    // margins and do not place the frame again.
    m_placedMargins = margins;
    const QRect client = FramePlacement::ClientGeometry(area, margins);
    // The fixed size goes first, because setGeometry is held to the size limits in force and would
    // keep the old size.
    setFixedSize(client.size());
    setGeometry(client);
}

bool CMainFrame::event(QEvent* event) {
    const bool handled = MainFrame::event(event);
    // The margins arrive with no event of their own (with openbox, around the first activation), so
    // every event of the shown frame compares them; Qt keeps them until the window manager changes them.
    if (event->type() != QEvent::Paint && isVisible() && windowHandle() &&
        windowHandle()->frameMargins() != m_placedMargins)
        PlaceOnScreen();
    return handled;
}
