// mutavi: the mutual inductance of two coaxial coils, a laboratory bench.
// Window: mutavi [FILE]. Automation start: mutavi -Embedding | -Automation.
// Headless: --report [--json] and --render bench|photo|scheme|formulas --size WxH -o OUT.png, with
// [--unlocked] [--voltage U] [--omega W] [--radius R] [--turns N] [--scale L] [--steps K] [--width W].
#include "AutomationServer.h"
#include "BenchLayout.h"
#include "BenchOptions.h"
#include "CoilModel.h"
#include "MainFrm.h"
#include "Mutavi.h"
#include "MutaviReport.h"
#include "MutaviView.h"

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "MessageBox.h"
#include "PictureFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr const char* kHeadlessOptions = "--report or --render";
const char* const kParameterOptions[] = {"voltage", "omega", "radius", "turns", "scale", "steps"};

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "mutavi: %s\n", qPrintable(message));
    return status;
}

bool HasArgument(int argc, char* argv[], const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, std::strlen(name)) == 0 &&
            (argv[i][std::strlen(name)] == '\0' || argv[i][std::strlen(name)] == '='))
            return true;
    return false;
}

QList<QCommandLineOption> AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription("Mutual inductance of two coaxial coils: the laboratory bench.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QList<QCommandLineOption> options = {
        {"report", "Print the bench's readings and layout."},
        {"json", "With --report: one JSON object."},
        {"render", "Draw the view in that state to a PNG: bench, photo, scheme or formulas.", "WHAT"},
        {"size", "With --render: the client area, e.g. 1022x700.", "WxH"},
        {{"o", "output"}, "With --render: the PNG to write.", "OUT"},
        // --scale is the bench's scale length, so the picture's scale has a name of its own.
        {"render-scale", "With --render: S device pixels per pixel (1 to 4), a picture S times as large.",
         "S"},
        {"unlocked", "With --render: the quiz passed, so the bench is shown."},
        {"voltage", "Trackbar U1 at U volts (0..200).", "U"},
        {"omega", "Trackbar omega at W rad/s (314..628).", "W"},
        {"radius", "Trackbar radius at R cm (2..10).", "R"},
        {"turns", "Trackbar turns at N (200..1000).", "N"},
        {"scale", "Scale length L cm (10, 20 or 30).", "L"},
        {"steps", "Presses of the Right arrow from the starting place.", "K"},
        {"width", "With --report: the client width in pixels (900).", "W"},
    };
    parser.addOptions(options);
    parser.addPositionalArgument("FILE", "A document to open (the window only).");
    return options;
}

// What the chosen use ignores is refused: the render's options without --render, the report's
// without --report, and a document but for the window.
QString CheckUnused(const QCommandLineParser& parser) {
    QString problem;
    if (!parser.isSet("report"))
        problem = CommandLine::CheckUnused(parser, {"json", "width"}, "--report");
    if (problem.isEmpty() && !parser.isSet("render"))
        problem = CommandLine::CheckUnused(parser, {"size", "o", "unlocked", "render-scale"}, "--render");
    if (problem.isEmpty() && (parser.isSet("report") || parser.isSet("render")) &&
        !parser.positionalArguments().isEmpty())
        problem = "a document FILE opens in the window only, not with --report or --render";
    return problem;
}

// The options of the parameter dialog and the steps; an empty text when they are all valid.
QString ReadBenchOptions(const QCommandLineParser& parser, BenchOptions& options) {
    for (const char* name : kParameterOptions) {
        if (!parser.isSet(name))
            continue;
        const std::string problem = options.Set(name, parser.value(name).toStdString());
        if (!problem.empty())
            return QString::fromStdString(problem);
    }
    return {};
}

bool ParsePixels(const QString& text, int& value) {
    const std::optional<int> number = BenchOptions::ParseInteger(text.toStdString());
    if (!number || *number < 1 || *number > 20000)
        return false;
    value = *number;
    return true;
}

int Report(const QCommandLineParser& parser, const BenchOptions& options) {
    int width = 900;
    if (parser.isSet("width") && !ParsePixels(parser.value("width"), width))
        return Fail(
            "--width takes a whole number of pixels from 1 to 20000, not '" + parser.value("width") + "'", 2);
    CoilModel model;
    BenchLayout layout;
    options.ApplyParameters(model, layout.m_scaleLength);
    const int height = 700;
    layout.Prepare(width, height, model);
    for (int i = 0; i < options.steps && layout.StepRight(); ++i) {
    }
    layout.Prepare(width, height, model); // the paint after the last step
    model.ComputeU2();
    const std::string text =
        parser.isSet("json") ? MutaviReport::Json(model, layout) : MutaviReport::Text(model, layout);
    std::fputs(text.c_str(), stdout);
    const QString problem = CommandLine::FlushStandardOutput();
    return problem.isEmpty() ? 0 : Fail(problem, 1);
}

int Render(const QCommandLineParser& parser, const BenchOptions& options) {
    const QString what = parser.value("render");
    if (what != "bench" && what != "photo" && what != "scheme" && what != "formulas")
        return Fail("--render takes bench, photo, scheme or formulas, not '" + what + "'", 2);
    double scale = 1;
    if (const QString problem = CommandLine::ParseScale(parser, "render-scale", scale); !problem.isEmpty())
        return Fail(problem, 2);
    int width = 0, height = 0;
    if (const QString problem = CommandLine::ParseSize(parser, scale, width, height); !problem.isEmpty())
        return Fail(problem, 2);
    if (!parser.isSet("output"))
        return Fail("--render needs -o OUT.png", 2);

    // A message of the model goes to stderr instead of a box.
    MessageBox::SetHandler([](const QString& text, MessageBox::Icon) { Fail(text, 0); });
    CMutaviView view;
    view.setDevicePixelRatio(scale);
    try {
        if (!view.setClientSize(width, height))
            return Fail(CommandLine::OutOfMemory(qRound(width * scale), qRound(height * scale)), 1);
        view.m_activated = parser.isSet("unlocked") ? 1 : 0;
        view.ApplyOptions(options);
        if (what == "photo")
            view.OnImage();
        else if (what == "scheme")
            view.OnScheme();
        else if (what == "formulas")
            view.OnGraphsAndFormulas();
        else
            view.OnCloseAllImages();
        QCoreApplication::processEvents();
    } catch (const std::bad_alloc&) {
        return Fail(CommandLine::OutOfMemory(qRound(width * scale), qRound(height * scale)), 1);
    }
    const QString output = parser.value("output");
    if (const QString reason = PictureFile::SavePng(view.image(), output); !reason.isEmpty())
        return Fail("cannot write " + output + ": " + reason, 1);
    return 0;
}

int RunWindow(QApplication& app, const QStringList& files) {
    CMutaviApp mutavi;
    mutavi.SetCommandLineFiles(files);
    if (!mutavi.InitInstance())
        return 1;
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    if (AutomationServer::IsAutomationStart(argc, argv))
        return AutomationServer::Run(argc, argv);

    const bool render = HasArgument(argc, argv, "--render");
    const bool headless = render || HasArgument(argc, argv, "--report") ||
                          HasArgument(argc, argv, "--help") || HasArgument(argc, argv, "--version") ||
                          HasArgument(argc, argv, "-h");
    if (headless && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!headless && !DisplayCheck::HasDisplay())
        return DisplayCheck::ReportNoDisplay("mutavi", kHeadlessOptions);

    std::unique_ptr<QCoreApplication> app;
    if (render || !headless) {
        DisplayCheck::GuardPlatformStart("mutavi", render ? "QT_QPA_PLATFORM=offscreen" : kHeadlessOptions);
        app = std::make_unique<QApplication>(argc, argv);
        DisplayCheck::PlatformStarted();
    } else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("Mutavi");
    QCoreApplication::setApplicationVersion("1.0.0.1");

    QCommandLineParser parser;
    const QList<QCommandLineOption> options = AddOptions(parser);
    if (!parser.parse(app->arguments()))
        return Fail(parser.errorText(), 2);
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet("version")) {
        std::printf("Mutavi %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (const QString problem = CommandLine::CheckOnce(parser, options); !problem.isEmpty())
        return Fail(problem, 2);
    if (parser.isSet("report") && parser.isSet("render"))
        return Fail("--report and --render go separately", 2);
    if (const QString problem = CheckUnused(parser); !problem.isEmpty())
        return Fail(problem, 2);
    BenchOptions bench;
    const QString problem = ReadBenchOptions(parser, bench);
    if (!problem.isEmpty())
        return Fail(problem, 2);
    if (parser.isSet("report"))
        return Report(parser, bench);
    if (parser.isSet("render"))
        return Render(parser, bench);
    if (headless)
        return Fail("nothing to do; try --help", 2);
    return RunWindow(static_cast<QApplication&>(*app), parser.positionalArguments());
}
