// quellor: the electrostatic field of a three-wire line above the ground.
// Headless use: --report [--json] [FILE], --save OUT [FILE].
#include "QlrFile.h"
#include "QuellorDoc.h"
#include "QuellorReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "quellor: %s\n", message.c_str());
    return status;
}

// The default study, or FILE loaded over it.
bool LoadStudy(const QStringList& files, CQuellorDoc& doc, std::string& problem) {
    doc.OnNewDocument();
    if (files.isEmpty())
        return true;
    problem = QlrFile::Load(files.first().toStdString(), doc);
    return problem.empty();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quellor");
    QCommandLineParser parser;
    parser.setApplicationDescription("Electrostatic field of a three-wire line above a conducting ground plane.");
    parser.addHelpOption();
    parser.addOption({"report", "Print the computed quantities of the study."});
    parser.addOption({"json", "With --report: one JSON object."});
    parser.addOption({"save", "Write the study to OUT.", "OUT"});
    parser.addPositionalArgument("FILE", "A study (.qlr) to open.");
    if (!parser.parse(app.arguments()))
        return Fail(parser.errorText().toStdString(), 2);
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Fail("one study file at most", 2);
    if (parser.isSet("json") && !parser.isSet("report"))
        return Fail("--json goes with --report", 2);

    CQuellorDoc doc;
    std::string problem;
    if (parser.isSet("report")) {
        if (!LoadStudy(files, doc, problem))
            return Fail(problem, 1);
        std::fputs((parser.isSet("json") ? QuellorReport::Json(doc) : QuellorReport::Text(doc)).c_str(), stdout);
        return 0;
    }
    if (parser.isSet("save")) {
        if (!LoadStudy(files, doc, problem))
            return Fail(problem, 1);
        problem = QlrFile::Save(doc, parser.value("save").toStdString());
        return problem.empty() ? 0 : Fail(problem, 1);
    }
    return Fail("the window is not available yet; use --report or --save", 2);
}
