// Every screen of Quellor as the student sees it, for the lab's gallery: the frame with the title and
// the work picture, each dialog with the default study's values in, the field pictures, the report and
// the guide. Run under a window manager on the screen to be shown:
//   quellor_gallery --lang ru|en FOLDER
#include "GalleryCamera.h"
#include "MainFrm.h"
#include "Quellor.h"
#include "QuellorCommands.h"
#include "QuellorView.h"
#include "StandardCommands.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

// Clicks at these fractions of the view mark points where they fall in the plot square.
void MarkPoints(CQuellorView& view) {
    const double fractions[][2] = {{0.55, 0.35}, {0.7, 0.5}, {0.85, 0.3}, {0.62, 0.7}};
    for (const auto& f : fractions) {
        const QPointF at(view.width() * f[0], view.height() * f[1]);
        QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QApplication::sendEvent(&view, &release);
    }
}

// The student's entries, graded as the potentials dialog grades them, so that the legend shows accepted
// and refused lines: line 4 with the wrong sign (refused, off by 200 %), the other lines 1 % off and the
// extremes 1.3 times the outer lines (accepted).
void EnterPotentials(CQuellorDoc& doc) {
    EnteredPotentials entered;
    for (int i = 0; i < 8; ++i)
        entered.level[i] = doc.m_potentialLevel[i] * (i == 3 ? -1.0f : 1.01f);
    entered.max = doc.m_potentialLevel[7] * 1.3f;
    entered.min = doc.m_potentialLevel[0] * 1.3f;
    doc.ApplyEnteredPotentials(entered);
    doc.UpdateAllViews();
}

void ShootAll(CQuellorApp& app, GalleryCamera& camera) {
    CMainFrame& frame = *app.frame();
    auto command = [&frame](int id) { return [&frame, id] { frame.ExecuteCommand(id); }; };
    camera.Shoot("01-title");
    camera.ShootModal("02-about", command(StandardCommand::AppAbout));
    camera.ShootModal("03-line-130", command(QuellorCommands::LineParameters));
    camera.ShootModal("04-work-field-131", command(QuellorCommands::WorkFieldSize));
    frame.ExecuteCommand(QuellorCommands::StartWork);
    camera.Shoot("05-work");
    MarkPoints(*frame.quellorView());
    camera.Shoot("06-marks");
    EnterPotentials(app.doc());
    camera.ShootModal("07-potentials-132", command(QuellorCommands::SetPotentials));
    camera.ShootModal("08-line-potentials-133", command(QuellorCommands::LinePotentialValues));
    camera.ShootModal("09-coefficients-134", command(QuellorCommands::CoefficientTable));
    camera.ShootModal("10-field-and-line-136", command(QuellorCommands::FieldAndLineParameters));
    frame.ExecuteCommand(QuellorCommands::DrawEquipotentials);
    camera.Shoot("11-equipotentials");
    frame.ExecuteCommand(QuellorCommands::ChargeVectors);
    camera.Shoot("12-charge-vectors");
    frame.ExecuteCommand(QuellorCommands::ImageVectors);
    camera.Shoot("13-image-vectors");
    frame.ExecuteCommand(QuellorCommands::ResultantVectors);
    camera.Shoot("14-resultant-vectors");
    camera.ShootModal("15-report", command(QuellorCommands::LabReport));
    frame.ExecuteCommand(StandardCommand::HelpGuide);
    camera.Shoot("16-guide");
    frame.activateWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &frame && window->isVisible())
            window->close();
    frame.SetExactModel(true);
    frame.ExecuteCommand(QuellorCommands::DrawEquipotentials);
    camera.Shoot("17-exact-equipotentials");
    frame.ExecuteCommand(QuellorCommands::ResultantVectors);
    camera.Shoot("18-exact-resultant-vectors");
    frame.SetExactModel(false);
}

} // namespace

int main(int argc, char* argv[]) {
    return GalleryCamera::Run(argc, argv, "Quellor", []() -> GalleryCamera::Shooting {
        auto app = std::make_shared<CQuellorApp>();
        if (!app->InitInstance())
            return {};
        return [app](GalleryCamera& camera) { ShootAll(*app, camera); };
    });
}
