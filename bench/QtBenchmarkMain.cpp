// Benchmark entry for the programs that need a QApplication: the offscreen platform unless
// QT_QPA_PLATFORM names another, and the settings in a temporary folder (a benchmark that starts a
// program's window leaves the user's own settings alone). Qt's notes and warnings are left out of the
// timings' table.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void CriticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(CriticalOnly);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QTemporaryDir settings;
    if (settings.isValid()) {
        setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", settings.path().toLocal8Bit().constData(), 1);
        setenv("XDG_STATE_HOME", settings.path().toLocal8Bit().constData(), 1);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
