// Every screen of Mutavi as the student sees it, for the lab's gallery: the locked bench, the quiz, the
// bench with a source set and the coil moved, the parameter dialog, the About box, the three pictures,
// the journal after recordings made with the keyboard, and the guide. Run under a window manager on the
// screen to be shown:
//   mutavi_gallery --lang ru|en FOLDER
#include "BenchOptions.h"
#include "GalleryCamera.h"
#include "MainFrm.h"
#include "Mutavi.h"
#include "MutaviCommands.h"
#include "MutaviView.h"
#include "StandardCommands.h"

#include <QApplication>
#include <QKeyEvent>

#include <memory>

namespace {

// A key as the keyboard gives it: to the widget that has the focus.
void Press(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        GalleryCamera::Settle(30);
    }
}

void ShootAll(CMutaviApp& app, GalleryCamera& camera) {
    using namespace MutaviCommands;
    CMainFrame& frame = *app.frame();
    CMutaviView& view = *app.view();
    auto command = [&frame](int id) { return [&frame, id] { frame.ExecuteCommand(id); }; };
    camera.Shoot("01-bench-locked");
    camera.ShootModal("02-quiz-147", command(Start));
    view.SetActivated(1);
    BenchOptions source;
    source.voltage = 100;
    source.omega = 314;
    view.ApplyOptions(source);
    view.setFocus();
    Press(Qt::Key_Right, 5);
    camera.Shoot("03-bench");
    camera.ShootModal("04-parameters-138", command(SetParameters));
    camera.ShootModal("05-about", command(StandardCommand::AppAbout));
    frame.ExecuteCommand(Image);
    camera.Shoot("06-photo");
    frame.ExecuteCommand(Scheme);
    camera.Shoot("07-scheme");
    frame.ExecuteCommand(GraphsAndFormulas);
    camera.Shoot("08-formulas");
    frame.ExecuteCommand(CloseAllImages);
    view.setFocus();
    // Four readings by the keyboard alone, as the student takes them.
    for (int reading = 0; reading < 4; ++reading) {
        Press(Qt::Key_Return);
        Press(Qt::Key_Right, 4);
    }
    camera.Shoot("09-journal");
    frame.ExecuteCommand(ExactModel);
    camera.Shoot("10-exact-bench");
    frame.ExecuteCommand(ExactModel);
    frame.ExecuteCommand(StandardCommand::HelpGuide);
    camera.Shoot("11-guide");
}

} // namespace

int main(int argc, char* argv[]) {
    return GalleryCamera::Run(argc, argv, "Mutavi", []() -> GalleryCamera::Shooting {
        auto app = std::make_shared<CMutaviApp>();
        if (!app->InitInstance())
            return {};
        return [app](GalleryCamera& camera) { ShootAll(*app, camera); };
    });
}
