#include "GalleryCamera.h"

#include "DialogRelations.h"
#include "ScreenChecks.h"

#include <Dialog.h>

#include "Language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace {

constexpr int kSettleMs = 300;      // after the windows are placed: the last paints
constexpr int kPlaceWaitMs = 15000; // a window not on the screen by then is reported
constexpr int kModalWaitMs = 20000; // a modal window that has not appeared by then is reported
constexpr int kPollMs = 50;

// A window the student sees: shown, not a tooltip or popup, and with a size (a window being taken down
// may still count as visible at 0 × 0 for a moment).
bool Checked(const QWidget& window) {
    return window.isVisible() && window.windowType() != Qt::ToolTip && window.windowType() != Qt::Popup &&
           !window.frameGeometry().isEmpty();
}

// Every shown window mapped by the window manager and inside the screen's available area.
bool AllPlaced() {
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (Checked(*window) && (!window->windowHandle() || !window->windowHandle()->isExposed() ||
                                 !available.contains(window->frameGeometry())))
            return false;
    return true;
}

// The failures the dialog checks recorded outside a test since the last call, one line each.
QStringList NewCheckFailures() {
    static int seen = 0;
    const testing::TestResult& result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    QStringList failures;
    for (; seen < result.total_part_count(); ++seen)
        failures << QString::fromStdString(result.GetTestPartResult(seen).message()).simplified();
    return failures;
}

QWidget* ShownModal() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

} // namespace

GalleryCamera::GalleryCamera(QString folder, QString program, QString language)
    : m_folder(std::move(folder)), m_program(std::move(program)), m_language(std::move(language)) {
    QDir().mkpath(m_folder);
}

void GalleryCamera::Settle(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, kPollMs);
        QThread::msleep(10);
    }
}

void GalleryCamera::Shoot(const QString& name) {
    // Waits on the windows, not on the clock: a loaded machine maps and places them later.
    const QDeadlineTimer placing(kPlaceWaitMs);
    while (!AllPlaced() && !placing.hasExpired())
        Settle(kPollMs);
    Settle(kSettleMs);
    QScreen* screen = QApplication::primaryScreen();
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull() || !shot.save(m_folder + "/" + m_program + "-" + name + ".png"))
        m_problems << name + ": the screen could not be saved";
    CheckWindows(name);
}

void GalleryCamera::ShootModal(const QString& name, const std::function<void()>& open) {
    // The modal window runs its own event loop inside open(); a poll in that loop shoots and closes it.
    QTimer poll;
    QDeadlineTimer deadline(kModalWaitMs);
    bool shot = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = ShownModal();
        if (!modal) {
            if (deadline.hasExpired())
                poll.stop();
            return;
        }
        poll.stop();
        Shoot(name);
        shot = true;
        if (const auto* dialog = qobject_cast<const Dialog*>(modal)) {
            ExpectDialogAsShown(*dialog);
            for (const QString& failure : NewCheckFailures())
                m_problems << name + ": " + failure;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        if (QWidget* still = ShownModal(); still == modal)
            modal->close();
    });
    poll.start(kPollMs);
    open();
    poll.stop();
    if (!shot)
        m_problems << name + ": no modal window appeared";
}

void GalleryCamera::CheckWindows(const QString& name) {
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!Checked(*window))
            continue;
        const QRect frame = window->frameGeometry();
        if (!available.contains(frame))
            m_problems << QString("%1: window \"%2\" at %3,%4 %5x%6 lies outside the screen's %7x%8")
                              .arg(name, window->windowTitle().remove("[*]"))
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(available.width())
                              .arg(available.height());
        for (const QString& problem : ScreenChecks::Check(*window, m_language))
            m_problems << QString("%1: %2: %3").arg(name, window->windowTitle().remove("[*]"), problem);
    }
}

int GalleryCamera::Run(int argc, char* argv[], const QString& appName,
                       const std::function<Shooting()>& start) {
    QApplication qt(argc, argv);
    QCoreApplication::setApplicationName(appName);
    const QString program = appName.toLower();
    QCommandLineParser parser;
    parser.addOption(Language::Option());
    parser.addPositionalArgument("FOLDER", "Where the shots go.");
    parser.process(qt);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: %s_gallery [--lang ru|en] FOLDER\n", qPrintable(program));
        return 2;
    }
    Language::Apply(qPrintable(program), parser.value("lang"));
    const Shooting shoot = start();
    if (!shoot)
        return 1;
    GalleryCamera camera(parser.positionalArguments().front(), program, Language::Current());
    shoot(camera);
    for (const QString& problem : camera.Problems())
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return camera.WriteProblems() ? 0 : 1;
}

bool GalleryCamera::WriteProblems() const {
    QFile file(m_folder + "/" + m_program + "-problems.txt");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString& line : m_problems)
        file.write((line + "\n").toUtf8());
    return true;
}
