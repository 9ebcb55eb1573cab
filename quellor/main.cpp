// quellor: the electrostatic field of a three-wire line above the ground.
// Without options it opens the window (with FILE, if given). Headless use:
//   --report [--json] [FILE]                        the computed quantities
//   --save OUT [FILE]                               the study written to OUT
//   --render MODE --size WxH -o OUT.png|svg|pdf [FILE]  what the view of that client size shows
//   --pdf OUT.pdf [--student NAME] [--group GROUP] [FILE]  the lab report, its first page naming them
//   --csv OUT.csv [FILE]                            the marked points
//   --grades [--csv] FILE...                        per study the entries, computed values, deviations
//                                                   and grades, then how many studies accepted each
//   --xlsx OUT.xlsx [FILE]                          the report's tables as a workbook, one sheet each
//   --grades --xlsx OUT.xlsx FILE...                the same table as a workbook
//   --exact                                         with --report, --render or --csv: the exact model;
//                                                   with --pdf: its pages after the course's
#include "ByteFileWriter.h"
#include "ClassGradeTable.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Language.h"
#include "LocalFileName.h"
#include "PictureFile.h"
#include "PrivateRuntimeFolder.h"
#include "QlrFile.h"
#include "Quellor.h"
#include "QuellorDoc.h"
#include "QuellorLabReport.h"
#include "QuellorMarks.h"
#include "QuellorPictures.h"
#include "QuellorReport.h"
#include "QuellorView.h"
#include "QuellorWorkbook.h"
#include "StudentIdentity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <new>

namespace {

// The texts of --help, in the language of the command line.
struct Help {
    Q_DECLARE_TR_FUNCTIONS(QuellorHelp)
};

// The messages of the command line, in the language of messages (Language::MessageText).
struct Message {
    Q_DECLARE_TR_FUNCTIONS(QuellorCommandLine)
};

// A rendered plot square maps to finite metres for every work field that the dialog accepts.
static_assert(WorkField::kLargestPlotSide >= CommandLine::kLargestSide);

// What a run without a window may use, for the line that says there is no display.
QString HeadlessOptions() {
    return Message::tr("--report, --save, --render, --pdf, --csv, --xlsx or --grades (see --help)");
}

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "quellor: %s\n", qPrintable(message));
    return status;
}

// The default study, or FILE loaded over it; a file refused gives its reason in the language of messages.
bool LoadStudy(const QStringList& files, CQuellorDoc& doc, QString& problem) {
    doc.OnNewDocument();
    if (files.isEmpty())
        return true;
    problem =
        Language::MessageText(QlrFile::LoadProblem(LocalFileName::Bytes(files.first()).toStdString(), doc));
    return problem.isEmpty();
}

FieldModel ModelOf(const QCommandLineParser& parser) {
    return parser.isSet("exact") ? FieldModel::Exact : FieldModel::Course;
}

int Render(const QCommandLineParser& parser, const QStringList& files) {
    CommandLine::Render render;
    if (const QString problem = CommandLine::ParseRender(parser, QuellorPictures::Names().split('|'), "scale",
                                                         {"png", "svg", "pdf"}, render);
        !problem.isEmpty())
        return Fail(problem, 2);
    const QuellorPictures::Picture* picture = QuellorPictures::Find(render.mode);
    const double scale = render.scale;
    const int width = render.width, height = render.height;
    const QString& output = render.output;
    CQuellorDoc doc;
    QString problem;
    if (!LoadStudy(files, doc, problem))
        return Fail(problem, 1);
    // The view is made after loading, so a loaded study does not leave the title picture by itself.
    CQuellorView view(doc);
    view.SetFieldModel(ModelOf(parser));
    view.setDevicePixelRatio(scale);
    try {
        if (!view.setClientSize(width, height))
            return Fail(CommandLine::OutOfMemory(qRound(width * scale), qRound(height * scale)), 1);
        picture->draw(view);
    } catch (const std::bad_alloc&) {
        return Fail(CommandLine::OutOfMemory(qRound(width * scale), qRound(height * scale)), 1);
    }
    if (const QString reason = PictureFile::Save(view.image(), view.drawing(), output); !reason.isEmpty())
        return Fail(CommandLine::CannotWrite(output, reason), 1);
    return 0;
}

// With --grades, --csv is a switch (the table as CSV); otherwise it names the file of marked points.
QList<QCommandLineOption> Options(bool grades) {
    QList<QCommandLineOption> options = {
        {"report", Help::tr("Print the computed quantities of the study.")},
        {"json", Help::tr("With --report: one JSON object.")},
        {"save", Help::tr("Write the study to OUT."), "OUT"},
        {"render",
         Help::tr("Draw what the view shows into a PNG, or as vectors into an SVG or PDF: %1.")
             .arg(QString(QuellorPictures::Names()).replace('|', ", ")),
         "MODE"},
        {"size", Help::tr("With --render: the view's client size."), "WxH"},
        {{"o", "output"}, Help::tr("With --render: the picture to write (.png, .svg or .pdf)."), "OUT"},
        {"scale",
         Help::tr("With --render to a PNG: S device pixels per pixel (1 to 4), a picture S times as large."),
         "S"},
        {"pdf", Help::tr("Write the lab report of the study to OUT.pdf."), "OUT.pdf"},
        {"student", Help::tr("With --pdf: the student's name on the first page."), "NAME"},
        {"group", Help::tr("With --pdf: the student's group on the first page."), "GROUP"},
        {"grades",
         Help::tr("Print for each study FILE the entered and computed potentials, the deviations and the "
                  "grades, then how many studies accepted each.")},
        {"exact", Help::tr("With --report, --render or --csv: the exact model of the field instead of the "
                           "course's; with --pdf: the exact model's pages after the course's.")},
        {"xlsx", Help::tr("Write the report's tables to the workbook OUT.xlsx (with --grades: the rows)."),
         "OUT.xlsx"},
        Language::Option(),
    };
    if (grades)
        options.append(QCommandLineOption("csv", Help::tr("With --grades: the rows as CSV.")));
    else
        options.append({"csv",
                        Help::tr("Write the marked points to OUT.csv (with --grades: the rows as CSV)."),
                        "OUT.csv"});
    return options;
}

// The name a report gives the study: its file's name, or the program's name for an untitled study.
QString StudyName(const QStringList& files) {
    return files.isEmpty() ? QStringLiteral("Quel") : QFileInfo(files.first()).fileName();
}

// --student and --group as given, dated today; the settings of the window are not read.
StudentIdentity StudentOf(const QCommandLineParser& parser) {
    StudentIdentity student;
    student.name = parser.value("student");
    student.group = parser.value("group");
    return student;
}

int WriteReport(const QString& output, const QStringList& files, const StudentIdentity& student,
                FieldModel model) {
    CQuellorDoc doc;
    QString problem;
    if (!LoadStudy(files, doc, problem))
        return Fail(problem, 1);
    if (const QString reason = QuellorLabReport::SavePdf(doc, StudyName(files), student, output, model);
        !reason.isEmpty())
        return Fail(CommandLine::CannotWrite(output, reason), 1);
    return 0;
}

int WriteMarks(const QString& output, const QStringList& files, FieldModel model) {
    CQuellorDoc doc;
    QString problem;
    if (!LoadStudy(files, doc, problem))
        return Fail(problem, 1);
    const std::string csv = QuellorMarks::Csv(doc, model);
    if (const QString reason =
            Language::MessageText(ByteFileWriter::Write(LocalFileName::Bytes(output).toStdString(), csv));
        !reason.isEmpty())
        return Fail(CommandLine::CannotWrite(output, reason), 1);
    return 0;
}

// Every study gets its row; one that cannot be read gets the reason in it, and the status is 1.
ClassGradeTable ReadClass(const QStringList& files, int& status) {
    ClassGradeTable table;
    status = 0;
    for (const QString& file : files) {
        CQuellorDoc doc;
        QString problem;
        if (LoadStudy({file}, doc, problem)) {
            table.AddStudy(file.toStdString(), doc);
        } else {
            table.AddUnreadable(file.toStdString(), problem.toStdString());
            status = 1;
        }
    }
    return table;
}

int PrintGrades(bool csv, const QStringList& files) {
    int status = 0;
    const ClassGradeTable table = ReadClass(files, status);
    std::fputs(table.Table(csv ? ClassGradeTable::Format::Csv : ClassGradeTable::Format::Text).c_str(),
               stdout);
    const QString problem = CommandLine::FlushStandardOutput();
    return problem.isEmpty() ? status : Fail(problem, 1);
}

int WriteTables(const QString& output, const QStringList& files) {
    CQuellorDoc doc;
    QString problem;
    if (!LoadStudy(files, doc, problem))
        return Fail(problem, 1);
    if (const QString reason = QuellorWorkbook::Save(QuellorWorkbook::Tables(doc), output); !reason.isEmpty())
        return Fail(CommandLine::CannotWrite(output, reason), 1);
    return 0;
}

// The table of --grades as a workbook (status 1 when a study could not be read).
int WriteGrades(const QString& output, const QStringList& files) {
    int status = 0;
    SpreadsheetBook book;
    ReadClass(files, status).AddSheet(book);
    if (const QString reason = QuellorWorkbook::Save(book, output); !reason.isEmpty())
        return Fail(CommandLine::CannotWrite(output, reason), 1);
    return status;
}

// The texts of the application object made for a mode, in the language chosen on the command line.
void StartTexts(const QCommandLineParser& parser) {
    Language::Apply("quellor", parser.value("lang"));
}

// The command line's options and arguments, their texts in the language chosen.
void AddOptions(QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    parser.setApplicationDescription(
        Help::tr("Electrostatic field of a three-wire line above a conducting ground plane."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options);
    parser.addPositionalArgument("FILE", Help::tr("A study (.qlr) to open."));
}

} // namespace

int main(int argc, char* argv[]) {
    // The command line is read under a core application, in the language chosen before (so that every
    // message, Qt's parse errors too, reads in it); a mode that needs a painter or a window replaces it.
    auto reading = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("Quellor");
    QCoreApplication::setApplicationVersion(LAB_VERSION);
    const QStringList arguments = LocalFileName::Arguments(argc, argv);
    const bool gradesTable = arguments.contains("--grades");
    CommandLine::ChooseLanguage("quellor", arguments, Options(gradesTable));
    QCommandLineParser parser;
    const QList<QCommandLineOption> options = Options(gradesTable);
    AddOptions(parser, options);
    if (const std::optional<int> done =
            CommandLine::ReadCommon(parser, arguments, options, "quellor", "Quellor", LAB_VERSION))
        return *done;
    if (parser.isSet("lang"))
        if (const QString problem = Language::Check(parser.value("lang")); !problem.isEmpty())
            return Fail(problem, 2);
    const QStringList files = parser.positionalArguments();
    const bool grades = parser.isSet("grades");
    if (grades && files.isEmpty())
        return Fail(Message::tr("--grades needs at least one study file"), 2);
    if (!grades && files.size() > 1)
        return Fail(Message::tr("one study file at most"), 2);
    if (!parser.isSet("report"))
        if (const QString problem = CommandLine::CheckUnused(parser, {"json"}, "--report");
            !problem.isEmpty())
            return Fail(problem, 2);
    const bool marks = parser.isSet("csv") && !grades;
    const bool tables = parser.isSet("xlsx") && !grades;
    const int headless = int(parser.isSet("report")) + int(parser.isSet("save")) +
                         int(parser.isSet("render")) + int(parser.isSet("pdf")) + int(marks) + int(tables) +
                         int(grades);
    if (headless > 1 || (grades && parser.isSet("csv") && parser.isSet("xlsx")))
        return Fail(
            Message::tr("--report, --save, --render, --pdf, --csv, --xlsx and --grades go one at a time"), 2);
    if (!parser.isSet("render"))
        if (const QString problem = CommandLine::CheckUnused(parser, {"size", "o", "scale"}, "--render");
            !problem.isEmpty())
            return Fail(problem, 2);
    if (!parser.isSet("pdf"))
        if (const QString problem = CommandLine::CheckUnused(parser, {"student", "group"}, "--pdf");
            !problem.isEmpty())
            return Fail(problem, 2);
    if (!parser.isSet("render") && !parser.isSet("report") && !parser.isSet("pdf") && !marks)
        if (const QString problem = CommandLine::CheckUnused(
                parser, {"exact"}, CommandLine::Listed({"--report", "--render", "--pdf", "--csv"}));
            !problem.isEmpty())
            return Fail(problem, 2);

    if (grades || marks || tables) {
        if (tables)
            return WriteTables(parser.value("xlsx"), files);
        if (grades && parser.isSet("xlsx"))
            return WriteGrades(parser.value("xlsx"), files);
        return grades ? PrintGrades(parser.isSet("csv"), files)
                      : WriteMarks(parser.value("csv"), files, ModelOf(parser));
    }
    if (parser.isSet("report") || parser.isSet("save")) {
        CQuellorDoc doc;
        QString problem;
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
        problem = Language::MessageText(
            QlrFile::SaveProblem(doc, LocalFileName::Bytes(parser.value("save")).toStdString()));
        return problem.isEmpty() ? 0 : Fail(problem, 1);
    }
    // The display is checked, and the line of a failed start made, while the texts are installed.
    if (parser.isSet("render") || parser.isSet("pdf")) {
        if (!DisplayCheck::HasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const PrivateRuntimeFolder runtime;
        DisplayCheck::GuardPlatformStart("quellor", "QT_QPA_PLATFORM=offscreen");
        reading.reset();
        QApplication app(argc, argv);
        DisplayCheck::PlatformStarted();
        StartTexts(parser);
        return parser.isSet("pdf")
                   ? WriteReport(parser.value("pdf"), files, StudentOf(parser), ModelOf(parser))
                   : Render(parser, files);
    }

    if (!DisplayCheck::HasDisplay())
        return DisplayCheck::ReportNoDisplay("quellor", HeadlessOptions());
    DisplayCheck::GuardPlatformStart("quellor", HeadlessOptions());
    reading.reset();
    QApplication app(argc, argv);
    DisplayCheck::PlatformStarted();
    StartTexts(parser);
    CQuellorApp theApp(files);
    if (!theApp.InitInstance())
        return 1;
    return app.exec();
}
