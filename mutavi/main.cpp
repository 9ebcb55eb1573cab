// mutavi: the mutual inductance of two coaxial coils, a laboratory bench.
// Window: mutavi [FILE]. Automation start: mutavi -Embedding | -Automation.
// Headless: --report [--json] and --render bench|photo|scheme|formulas --size WxH -o OUT.png, with
// [--unlocked] [--voltage U] [--omega W] [--radius R] [--turns N] [--scale L] [--steps K] [--width W];
// --sweep [--csv | --xlsx OUT.xlsx] with the parameters and --width; --journal-csv OUT.csv FILE;
// --journal-xlsx OUT.xlsx FILE; --journal-pdf OUT.pdf FILE [--student NAME] [--group GROUP]; --exact with
// --report,
// --render and --sweep: the meters follow Maxwell's M instead of the course's f(k²).
#include "AutomationServer.h"
#include "BenchLayout.h"
#include "BenchOptions.h"
#include "BenchSweep.h"
#include "CoilModel.h"
#include "JournalFile.h"
#include "JournalPlot.h"
#include "JournalPrint.h"
#include "JournalTable.h"
#include "MainFrm.h"
#include "Mutavi.h"
#include "MutaviReport.h"
#include "MutaviView.h"
#include "StudentIdentity.h"

#include "ByteFileWriter.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Language.h"
#include "LocalFileName.h"
#include "MessageBox.h"
#include "PictureFile.h"
#include "PrivateRuntimeFolder.h"
#include "XlsxFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// The texts of --help, in the language of the command line.
struct Help {
    Q_DECLARE_TR_FUNCTIONS(MutaviHelp)
};

// The messages of the command line, in the language of messages (Language::MessageText).
struct Message {
    Q_DECLARE_TR_FUNCTIONS(MutaviCommandLine)
};

const char* const kUses[] = {"report", "render", "sweep", "journal-csv", "journal-xlsx", "journal-pdf"};
const char* const kParameterOptions[] = {"voltage", "omega", "radius", "turns", "scale", "steps"};

// What a run without a window may use, for the line that says there is no display.
QString HeadlessOptions() {
    return CommandLine::Listed(
        {"--report", "--render", "--sweep", "--journal-csv", "--journal-xlsx", "--journal-pdf"});
}

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "mutavi: %s\n", qPrintable(message));
    return status;
}

// The options and arguments, their texts in the language chosen. The bench's
// parameters default to the bench's start: U1 = 0 V (so I1 and U2 read 0 and the measured M is empty),
// omega 314.159 rad/s, R = 4 cm, 670 turns, a 20 cm scale, the coil at its starting place.
QList<QCommandLineOption> AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        Help::tr("Mutual inductance of two coaxial coils: the laboratory bench."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QList<QCommandLineOption> options = {
        {"report", Help::tr("Print the bench's readings and layout.")},
        {"json", Help::tr("With --report: one JSON object.")},
        {"render", Help::tr("Draw the view in that state to a PNG: bench, photo, scheme or formulas."),
         "WHAT"},
        {"size", Help::tr("With --render: the client area, e.g. 1022x700."), "WxH"},
        {{"o", "output"}, Help::tr("With --render: the PNG to write."), "OUT"},
        // --scale is the bench's scale length, so the picture's scale has a name of its own.
        {"render-scale",
         Help::tr("With --render: S device pixels per pixel (1 to 4), a picture S times as large."), "S"},
        {"unlocked", Help::tr("With --render: the quiz passed, so the bench is shown.")},
        {"voltage",
         Help::tr("Trackbar U1 at U volts (0..200). Without it U1 is 0 V, as on the bench at its start: "
                  "I1 and U2 read 0 and the measured M is empty."),
         "U"},
        {"omega", Help::tr("Trackbar omega at W rad/s (314..628; 314.159 without it)."), "W"},
        {"radius", Help::tr("Trackbar radius at R cm (2..10; 4 without it)."), "R"},
        {"turns", Help::tr("Trackbar turns at N (200..1000; 670 without it)."), "N"},
        {"scale", Help::tr("Scale length L cm (10, 20 or 30; 20 without it)."), "L"},
        {"steps", Help::tr("Presses of the Right arrow from the starting place (0 without it)."), "K"},
        {"width", Help::tr("With --report or --sweep: the client width in pixels (900)."), "W"},
        {"sweep", Help::tr("Print the readings at every coil position of the travel, one row per position.")},
        {"csv", Help::tr("With --sweep: CSV (RFC 4180) instead of a table.")},
        {"journal-csv", Help::tr("Write the journal FILE (.mtv) as CSV (RFC 4180) to OUT."), "OUT"},
        {"xlsx", Help::tr("With --sweep: write the rows to the workbook OUT.xlsx instead."), "OUT.xlsx"},
        {"journal-xlsx",
         Help::tr("Write the journal FILE (.mtv) to the workbook OUT.xlsx, a sheet per series."), "OUT.xlsx"},
        {"journal-pdf", Help::tr("Write the journal FILE (.mtv) as an A4 PDF, its table and plot, to OUT."),
         "OUT"},
        {"student", Help::tr("With --journal-pdf: the student's name on the first page."), "NAME"},
        {"group", Help::tr("With --journal-pdf: the student's group on the first page."), "GROUP"},
        {"exact", Help::tr("With --report, --render or --sweep: the exact model, Maxwell's M instead of the "
                           "course's f(k²).")},
        Language::Option(),
    };
    parser.addOptions(options);
    parser.addPositionalArgument(
        "FILE",
        Help::tr("A journal to open in the window, or to export with --journal-csv or --journal-pdf."));
    return options;
}

// The one use asked for ("report", "render", "sweep", "journal-csv", "journal-xlsx", "journal-pdf"), empty
// for the window.
QString UseOf(const QCommandLineParser& parser, QString& problem) {
    QString use;
    for (const char* name : kUses) {
        if (!parser.isSet(name))
            continue;
        if (!use.isEmpty())
            problem = Message::tr("--%1 and --%2 go separately").arg(use, name);
        use = name;
    }
    return use;
}

// What the chosen use ignores is refused: the render's options without --render, the report's
// without --report, the bench's with --journal-csv, and a document but for the window and the export.
QString CheckUnused(const QCommandLineParser& parser, const QString& use) {
    const bool journal = use.startsWith("journal-");
    QString problem;
    if (use != "report")
        problem = CommandLine::CheckUnused(parser, {"json"}, "--report");
    if (problem.isEmpty() && use != "report" && use != "sweep")
        problem = CommandLine::CheckUnused(parser, {"width"}, CommandLine::Listed({"--report", "--sweep"}));
    if (problem.isEmpty() && use != "sweep")
        problem = CommandLine::CheckUnused(parser, {"csv", "xlsx"}, "--sweep");
    if (problem.isEmpty() && parser.isSet("csv") && parser.isSet("xlsx"))
        problem = Message::tr("--%1 and --%2 go separately").arg("csv", "xlsx");
    if (problem.isEmpty() && use == "sweep")
        problem = CommandLine::CheckUnused(parser, {"steps"}, CommandLine::Listed({"--report", "--render"}));
    if (problem.isEmpty() && use != "render")
        problem = CommandLine::CheckUnused(parser, {"size", "o", "unlocked", "render-scale"}, "--render");
    if (problem.isEmpty() && use != "journal-pdf")
        problem = CommandLine::CheckUnused(parser, {"student", "group"}, "--journal-pdf");
    if (problem.isEmpty() && (use.isEmpty() || journal))
        problem = CommandLine::CheckUnused(parser, {"exact"},
                                           CommandLine::Listed({"--report", "--render", "--sweep"}));
    for (const char* name : kParameterOptions)
        if (problem.isEmpty() && journal && parser.isSet(name))
            problem = Message::tr("%1 does not go with --%2").arg(CommandLine::Spelling(name), use);
    const qsizetype files = parser.positionalArguments().size();
    if (problem.isEmpty() && journal && files != 1)
        problem = Message::tr("--%1 OUT takes one journal FILE").arg(use);
    if (problem.isEmpty() && !use.isEmpty() && !journal && files > 0)
        problem = Message::tr("a document FILE opens in the window only, not with --%1").arg(use);
    return problem;
}

// The options of the parameter dialog and the steps; an empty text when they are all valid.
QString ReadBenchOptions(const QCommandLineParser& parser, BenchOptions& options) {
    for (const char* name : kParameterOptions) {
        if (!parser.isSet(name))
            continue;
        if (const CoreMessage problem = options.Set(name, parser.value(name).toStdString()); !problem.Empty())
            return Language::MessageText(problem);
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

QString ReadWidth(const QCommandLineParser& parser, int& width) {
    width = 900;
    if (parser.isSet("width") && !ParsePixels(parser.value("width"), width))
        return Message::tr("--width takes a whole number of pixels from 1 to 20000, not '%1'")
            .arg(parser.value("width"));
    return {};
}

// The journal's columns as a workbook, the headings in the chosen language.
int WriteWorkbook(const Journal& journal, const QString& output) {
    const SpreadsheetBook book = JournalTable::Book(journal, [](const char* text) {
        return QCoreApplication::translate("JournalTable", text).toStdString();
    });
    if (const CoreMessage reason = XlsxFile::Write(book, QFile::encodeName(output).toStdString());
        !reason.Empty())
        return Fail(CommandLine::CannotWrite(output, Language::MessageText(reason)), 1);
    return 0;
}

int Write(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    const QString problem = CommandLine::FlushStandardOutput();
    return problem.isEmpty() ? 0 : Fail(problem, 1);
}

// The bench of a headless run: the model (exact with --exact) and the layout on a client of --width
// pixels and 700 high, after the parameter dialog was used as given.
struct HeadlessBench {
    static constexpr int kHeight = 700;
    CoilModel model;
    BenchLayout layout;
    int width = 900;
};

QString PrepareBench(const QCommandLineParser& parser, const BenchOptions& options, HeadlessBench& bench) {
    if (QString problem = ReadWidth(parser, bench.width); !problem.isEmpty())
        return problem;
    bench.model.m_exact = parser.isSet("exact");
    options.ApplyParameters(bench.model, bench.layout.m_scaleLength);
    bench.layout.Prepare(bench.width, HeadlessBench::kHeight, bench.model);
    return {};
}

int Report(const QCommandLineParser& parser, const BenchOptions& options) {
    HeadlessBench bench;
    if (const QString problem = PrepareBench(parser, options, bench); !problem.isEmpty())
        return Fail(problem, 2);
    CoilModel& model = bench.model;
    BenchLayout& layout = bench.layout;
    for (int i = 0; i < options.steps && layout.StepRight(); ++i) {
    }
    layout.Prepare(bench.width, HeadlessBench::kHeight, model); // the paint after the last step
    model.ComputeU2();
    const std::string text =
        parser.isSet("json") ? MutaviReport::Json(model, layout) : MutaviReport::Text(model, layout);
    return Write(text);
}

// The readings at every position the Right arrow reaches from the starting place, after the
// parameter dialog was used as given.
int Sweep(const QCommandLineParser& parser, const BenchOptions& options) {
    HeadlessBench bench;
    if (const QString problem = PrepareBench(parser, options, bench); !problem.isEmpty())
        return Fail(problem, 2);
    const Journal readings = BenchSweep::Readings(bench.model, bench.layout);
    if (parser.isSet("xlsx"))
        return WriteWorkbook(readings, parser.value("xlsx"));
    return Write(parser.isSet("csv") ? JournalTable::Csv(readings) : JournalTable::Text(readings));
}

// The journal FILE as CSV (--journal-csv) or as a workbook (--journal-xlsx).
int ExportJournal(const QCommandLineParser& parser) {
    const QString path = parser.positionalArguments().first();
    const JournalFile::ReadResult read = JournalFile::Load(LocalFileName::Bytes(path).toStdString());
    if (!read.error.Empty())
        return Fail(CommandLine::CannotRead(path, Language::MessageText(read.error)), 1);
    if (parser.isSet("journal-xlsx"))
        return WriteWorkbook(read.journal, parser.value("journal-xlsx"));
    const QString output = parser.value("journal-csv");
    const std::string text = JournalTable::Csv(read.journal);
    if (const CoreMessage reason = ByteFileWriter::Write(LocalFileName::Bytes(output).toStdString(), text);
        !reason.Empty())
        return Fail(CommandLine::CannotWrite(output, Language::MessageText(reason)), 1);
    return 0;
}

// The journal's pages as the window prints them, the plot's travel that of the bench at its start on a
// 900-pixel client; --student and --group as given (the window's settings are not read), dated today.
int ExportJournalPdf(const QCommandLineParser& parser) {
    const QString path = parser.positionalArguments().first();
    const JournalFile::ReadResult read = JournalFile::Load(LocalFileName::Bytes(path).toStdString());
    if (!read.error.Empty())
        return Fail(CommandLine::CannotRead(path, Language::MessageText(read.error)), 1);
    HeadlessBench bench;
    if (const QString problem = PrepareBench(parser, BenchOptions(), bench); !problem.isEmpty())
        return Fail(problem, 2);
    StudentIdentity student;
    student.name = parser.value("student");
    student.group = parser.value("group");
    const QString output = parser.value("journal-pdf");
    if (const QString reason = JournalPrint::WritePdf(
            output, read.journal, JournalPlot::Build(read.journal, bench.model, bench.layout), student);
        !reason.isEmpty())
        return Fail(CommandLine::CannotWrite(output, reason), 1);
    return 0;
}

int Render(const QCommandLineParser& parser, const BenchOptions& options) {
    CommandLine::Render render;
    if (const QString problem = CommandLine::ParseRender(parser, {"bench", "photo", "scheme", "formulas"},
                                                         "render-scale", {"png"}, render);
        !problem.isEmpty())
        return Fail(problem, 2);
    const QString& what = render.mode;
    const double scale = render.scale;
    const int width = render.width, height = render.height;

    // A message of the model goes to stderr instead of a box.
    MessageBox::SetHandler([](const QString& text, MessageBox::Icon) { Fail(text, 0); });
    CMutaviView view;
    view.setDevicePixelRatio(scale);
    try {
        if (!view.setClientSize(width, height))
            return Fail(CommandLine::OutOfMemory(qRound(width * scale), qRound(height * scale)), 1);
        view.m_activated = parser.isSet("unlocked") ? 1 : 0;
        view.SetExactModel(parser.isSet("exact"));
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
    if (const QString reason = PictureFile::SavePng(view.image(), render.output); !reason.isEmpty())
        return Fail(CommandLine::CannotWrite(render.output, reason), 1);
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

    // The command line is read under a core application, in the language chosen before (so that every
    // message, Qt's parse errors too, reads in it); a mode that needs a painter or a window replaces it.
    auto reading = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("Mutavi");
    QCoreApplication::setApplicationVersion(LAB_VERSION);
    const QStringList arguments = LocalFileName::Arguments(argc, argv);
    QCommandLineParser first; // the options' texts before the language is chosen
    CommandLine::ChooseLanguage("mutavi", arguments, AddOptions(first));
    QCommandLineParser parser;
    const QList<QCommandLineOption> options = AddOptions(parser);
    if (const std::optional<int> done =
            CommandLine::ReadCommon(parser, arguments, options, "mutavi", "Mutavi", LAB_VERSION))
        return *done;
    if (parser.isSet("lang"))
        if (const QString problem = Language::Check(parser.value("lang")); !problem.isEmpty())
            return Fail(problem, 2);
    QString usage;
    const QString use = UseOf(parser, usage);
    if (usage.isEmpty())
        usage = CheckUnused(parser, use);
    if (!usage.isEmpty())
        return Fail(usage, 2);
    BenchOptions bench;
    const QString problem = ReadBenchOptions(parser, bench);
    if (!problem.isEmpty())
        return Fail(problem, 2);
    if (parser.isSet("report"))
        return Report(parser, bench);
    if (parser.isSet("sweep"))
        return Sweep(parser, bench);
    if (parser.isSet("journal-csv") || parser.isSet("journal-xlsx"))
        return ExportJournal(parser);

    // The picture and the journal's PDF need fonts and a painter: a GUI application, on the offscreen
    // platform unless one is chosen, in a runtime folder of its own where the session has none. The
    // display is checked, and the line of a failed start made, while the texts are installed.
    if (parser.isSet("render") || parser.isSet("journal-pdf")) {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const PrivateRuntimeFolder runtime;
        DisplayCheck::GuardPlatformStart("mutavi", "QT_QPA_PLATFORM=offscreen");
        reading.reset();
        QApplication app(argc, argv);
        DisplayCheck::PlatformStarted();
        Language::Apply("mutavi", parser.value("lang"));
        return parser.isSet("render") ? Render(parser, bench) : ExportJournalPdf(parser);
    }

    if (!DisplayCheck::HasDisplay())
        return DisplayCheck::ReportNoDisplay("mutavi", HeadlessOptions());
    DisplayCheck::GuardPlatformStart("mutavi", HeadlessOptions());
    reading.reset();
    QApplication app(argc, argv);
    DisplayCheck::PlatformStarted();
    Language::Apply("mutavi", parser.value("lang"));
    return RunWindow(app, parser.positionalArguments());
}
