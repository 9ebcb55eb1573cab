// quellor: the electrostatic field of a three-wire line above the ground.
// Without options it opens the window (with FILE, if given). Headless use:
//   --report [--json] [FILE]                        the computed quantities
//   --save OUT [FILE]                               the study written to OUT
//   --render MODE --size WxH -o OUT.png [FILE]      what the view of that client size shows
#include "DisplayCheck.h"
#include "QlrFile.h"
#include "Quellor.h"
#include "QuellorDoc.h"
#include "QuellorReport.h"
#include "QuellorView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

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

int Render(const QCommandLineParser& parser, const QStringList& files) {
    const auto mode = RenderModes().find(parser.value("render"));
    if (mode == RenderModes().end())
        return Fail("unknown render mode \"" + parser.value("render").toStdString() + "\" (" +
                        RenderModeNames().toStdString() + ")",
                    2);
    const QRegularExpressionMatch size =
        QRegularExpression("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$").match(parser.value("size"));
    if (!size.hasMatch())
        return Fail("--size wants WIDTHxHEIGHT in pixels, e.g. 1024x700", 2);
    if (!parser.isSet("output"))
        return Fail("--render needs -o OUT.png", 2);
    bool scaleRead = true;
    const double scale = parser.isSet("scale") ? parser.value("scale").toDouble(&scaleRead) : 1.0;
    if (!scaleRead || !(scale >= 1 && scale <= 4))
        return Fail("--scale wants device pixels per pixel from 1 to 4, e.g. 2", 2);
    CQuellorDoc doc;
    std::string problem;
    if (!LoadStudy(files, doc, problem))
        return Fail(problem, 1);
    // The view is made after loading, so a loaded study does not leave the title picture by itself.
    CQuellorView view(doc);
    view.setDevicePixelRatio(scale);
    view.setClientSize(size.captured(1).toInt(), size.captured(2).toInt());
    mode->second(view);
    const QString output = parser.value("output");
    if (!view.image().save(output, "PNG"))
        return Fail("cannot write " + output.toStdString(), 1);
    return 0;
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
    parser.addOption({"report", "Print the computed quantities of the study."});
    parser.addOption({"json", "With --report: one JSON object."});
    parser.addOption({"save", "Write the study to OUT.", "OUT"});
    parser.addOption({"render", "Draw what the view shows into a PNG: " + RenderModeNames() + ".", "MODE"});
    parser.addOption({"size", "With --render: the view's client size.", "WxH"});
    parser.addOption({{"o", "output"}, "With --render: the PNG to write.", "OUT.png"});
    parser.addOption(
        {"scale", "With --render: S device pixels per pixel (1 to 4), a picture S times as large.", "S"});
    parser.addPositionalArgument("FILE", "A study (.qlr) to open.");
    if (!parser.parse(Arguments(argc, argv)))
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
    const int headless =
        int(parser.isSet("report")) + int(parser.isSet("save")) + int(parser.isSet("render"));
    if (headless > 1)
        return Fail("--report, --save and --render go one at a time", 2);
    if (!parser.isSet("render") && (parser.isSet("size") || parser.isSet("output")))
        return Fail("--size and -o go with --render", 2);

    if (parser.isSet("report") || parser.isSet("save")) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName("Quellor");
        CQuellorDoc doc;
        std::string problem;
        if (!LoadStudy(files, doc, problem))
            return Fail(problem, 1);
        if (parser.isSet("report")) {
            std::fputs((parser.isSet("json") ? QuellorReport::Json(doc) : QuellorReport::Text(doc)).c_str(),
                       stdout);
            // A report that did not reach its reader (a full disk, a closed pipe) is a failed write.
            if (std::fflush(stdout) != 0 || std::ferror(stdout))
                return Fail(std::string("standard output: ") + std::strerror(errno), 1);
            return 0;
        }
        problem = QlrFile::Save(doc, QFile::encodeName(parser.value("save")).toStdString());
        return problem.empty() ? 0 : Fail(problem, 1);
    }
    if (parser.isSet("render")) {
        if (!DisplayCheck::HasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QCoreApplication::setApplicationName("Quellor");
        return Render(parser, files);
    }

    if (!DisplayCheck::HasDisplay())
        return DisplayCheck::ReportNoDisplay("quellor", "--report, --save or --render (see --help)");
    QApplication app(argc, argv);
    CQuellorApp theApp(files);
    if (!theApp.InitInstance())
        return 1;
    return app.exec();
}
