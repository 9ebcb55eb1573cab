// quellor: the electrostatic field of a three-wire line above the ground.
// Without options it opens the window (with FILE, if given). Headless use:
//   --report [--json] [FILE]                        the computed quantities
//   --save OUT [FILE]                               the study written to OUT
//   --render MODE --size WxH -o OUT.png [FILE]      what the view of that client size shows
//   --exact                                         with --report or --render: the exact model of the field
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "PictureFile.h"
#include "QlrFile.h"
#include "Quellor.h"
#include "QuellorDoc.h"
#include "QuellorReport.h"
#include "QuellorView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <functional>
#include <map>
#include <new>

namespace {

constexpr const char* kHeadlessOptions = "--report, --save or --render (see --help)";

// A rendered plot square maps to finite metres for every work field that the dialog accepts.
static_assert(WorkField::kLargestPlotSide >= CommandLine::kLargestSide);

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "quellor: %s\n", qPrintable(message));
    return status;
}

// The core's texts are UTF-8.
int Fail(const std::string& message, int status) {
    return Fail(QString::fromStdString(message), status);
}

// The default study, or FILE loaded over it.
bool LoadStudy(const QStringList& files, CQuellorDoc& doc, std::string& problem) {
    doc.OnNewDocument();
    if (files.isEmpty())
        return true;
    problem = QlrFile::Load(QFile::encodeName(files.first()).toStdString(), doc);
    return problem.empty();
}

// What each render mode does to a freshly painted view (title picture shown).
const std::map<QString, std::function<void(CQuellorView&)>>& RenderModes() {
    static const std::map<QString, std::function<void(CQuellorView&)>> modes = {
        {"title", [](CQuellorView&) {}},
        {"work", [](CQuellorView& view) { view.OnStartWork(); }},
        {"equipotentials",
         [](CQuellorView& view) {
             view.OnStartWork();
             view.OnDrawEquipotentials();
         }},
        {"charge-vectors",
         [](CQuellorView& view) {
             view.OnStartWork();
             view.OnChargeVectors();
         }},
        {"image-vectors",
         [](CQuellorView& view) {
             view.OnStartWork();
             view.OnImageVectors();
         }},
        {"resultant-vectors",
         [](CQuellorView& view) {
             view.OnStartWork();
             view.OnResultantVectors();
         }},
    };
    return modes;
}

QString RenderModeNames() {
    QStringList names;
    for (const auto& [name, action] : RenderModes())
        names.append(name);
    return names.join('|');
}

FieldModel ModelOf(const QCommandLineParser& parser) {
    return parser.isSet("exact") ? FieldModel::Exact : FieldModel::Course;
}

int Render(const QCommandLineParser& parser, const QStringList& files) {
    const auto mode = RenderModes().find(parser.value("render"));
    if (mode == RenderModes().end())
        return Fail("unknown render mode \"" + parser.value("render") + "\" (" + RenderModeNames() + ")", 2);
    double scale = 1;
    if (const QString problem = CommandLine::ParseScale(parser, "scale", scale); !problem.isEmpty())
        return Fail(problem, 2);
    int width = 0, height = 0;
    if (const QString problem = CommandLine::ParseSize(parser, scale, width, height); !problem.isEmpty())
        return Fail(problem, 2);
    if (!parser.isSet("output"))
        return Fail(QString("--render needs -o OUT.png"), 2);
    CQuellorDoc doc;
    std::string problem;
    if (!LoadStudy(files, doc, problem))
        return Fail(problem, 1);
    // The view is made after loading, so a loaded study does not leave the title picture by itself.
    CQuellorView view(doc);
    view.SetFieldModel(ModelOf(parser));
    view.setDevicePixelRatio(scale);
    try {
        if (!view.setClientSize(width, height))
            return Fail(CommandLine::OutOfMemory(qRound(width * scale), qRound(height * scale)), 1);
        mode->second(view);
    } catch (const std::bad_alloc&) {
        return Fail(CommandLine::OutOfMemory(qRound(width * scale), qRound(height * scale)), 1);
    }
    const QString output = parser.value("output");
    if (const QString reason = PictureFile::SavePng(view.image(), output); !reason.isEmpty())
        return Fail("cannot write " + output + ": " + reason, 1);
    return 0;
}

QList<QCommandLineOption> Options() {
    return {
        {"report", "Print the computed quantities of the study."},
        {"json", "With --report: one JSON object."},
        {"save", "Write the study to OUT.", "OUT"},
        {"render", "Draw what the view shows into a PNG: " + RenderModeNames() + ".", "MODE"},
        {"size", "With --render: the view's client size.", "WxH"},
        {{"o", "output"}, "With --render: the PNG to write.", "OUT.png"},
        {"scale", "With --render: S device pixels per pixel (1 to 4), a picture S times as large.", "S"},
        {"exact", "With --report or --render: the exact model of the field instead of the course's."},
    };
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Electrostatic field of a three-wire line above a conducting ground plane.");
    parser.addHelpOption();
    const QList<QCommandLineOption> options = Options();
    parser.addOptions(options);
    parser.addPositionalArgument("FILE", "A study (.qlr) to open.");
    if (!parser.parse(Arguments(argc, argv)))
        return Fail(parser.errorText(), 2);
    if (parser.isSet("help")) {
        const QCoreApplication app(argc, argv); // the usage line names the program as it was started
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (const QString problem = CommandLine::CheckOnce(parser, options); !problem.isEmpty())
        return Fail(problem, 2);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Fail(QString("one study file at most"), 2);
    if (!parser.isSet("report"))
        if (const QString problem = CommandLine::CheckUnused(parser, {"json"}, "--report");
            !problem.isEmpty())
            return Fail(problem, 2);
    const int headless =
        int(parser.isSet("report")) + int(parser.isSet("save")) + int(parser.isSet("render"));
    if (headless > 1)
        return Fail(QString("--report, --save and --render go one at a time"), 2);
    if (!parser.isSet("render"))
        if (const QString problem = CommandLine::CheckUnused(parser, {"size", "o", "scale"}, "--render");
            !problem.isEmpty())
            return Fail(problem, 2);
    if (!parser.isSet("render") && !parser.isSet("report"))
        if (const QString problem = CommandLine::CheckUnused(parser, {"exact"}, "--report or --render");
            !problem.isEmpty())
            return Fail(problem, 2);

    if (parser.isSet("report") || parser.isSet("save")) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName("Quellor");
        CQuellorDoc doc;
        std::string problem;
        if (!LoadStudy(files, doc, problem))
            return Fail(problem, 1);
        if (parser.isSet("report")) {
            const FieldModel model = ModelOf(parser);
            std::fputs(
                (parser.isSet("json") ? QuellorReport::Json(doc, model) : QuellorReport::Text(doc, model))
                    .c_str(),
                stdout);
            const QString problem = CommandLine::FlushStandardOutput();
            return problem.isEmpty() ? 0 : Fail(problem, 1);
        }
        problem = QlrFile::Save(doc, QFile::encodeName(parser.value("save")).toStdString());
        return problem.empty() ? 0 : Fail(problem, 1);
    }
    if (parser.isSet("render")) {
        if (!DisplayCheck::HasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        DisplayCheck::GuardPlatformStart("quellor", "QT_QPA_PLATFORM=offscreen");
        QApplication app(argc, argv);
        DisplayCheck::PlatformStarted();
        QCoreApplication::setApplicationName("Quellor");
        return Render(parser, files);
    }

    if (!DisplayCheck::HasDisplay())
        return DisplayCheck::ReportNoDisplay("quellor", kHeadlessOptions);
    DisplayCheck::GuardPlatformStart("quellor", kHeadlessOptions);
    QApplication app(argc, argv);
    DisplayCheck::PlatformStarted();
    CQuellorApp theApp(files);
    if (!theApp.InitInstance())
        return 1;
    return app.exec();
}
