#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// The rules that the headless command lines of both programs share. Each check returns the usage
// error in one line (the program exits with status 2), or an empty text. Every message is in the
// language of messages (Language::MessageText): the command line's language is chosen before it is
// read (ChooseLanguage), so Qt's own parse errors ("Unknown option 'x'.") read in it too.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The largest picture a render makes: 16384 pixels a side and 128 megapixels in all, 512 MiB at
    // 32 bits a pixel.
    static constexpr int kLargestSide = 16384;
    static constexpr qint64 kLargestArea = qint64(128) << 20;

    // What "--render MODE --size WxH -o OUT [--SCALE S]" asks for.
    struct Render {
        QString mode;
        double scale = 1; // device pixels per pixel
        int width = 0;    // the view's client size, pixels
        int height = 0;
        QString output;
    };

    // Installs the language of the command line ARGUMENTS, read with the program's OPTIONS, before they
    // are parsed for their messages: --lang's value when it is a known language, else the program's own
    // choice (Language::Choose). A wrong value is refused by Language::Check once the command line is
    // parsed. Needs the application object and its name.
    static void ChooseLanguage(const QString& program, const QStringList& arguments,
                               const QList<QCommandLineOption>& options);

    // Reads ARGUMENTS with PARSER (its OPTIONS added) and answers what every program answers alike:
    // --version ("TITLE VERSION"), --help (the usage, on standard output) and --help-all (with Qt's
    // own options); a parse error or an option given twice is one line "PROGRAM: REASON" on standard
    // error. Gives the exit status when the command line is done (0, or 2 for a usage error), or
    // nothing when the program goes on.
    static std::optional<int> ReadCommon(QCommandLineParser& parser, const QStringList& arguments,
                                         const QList<QCommandLineOption>& options, const char* program,
                                         const char* title, const char* version);

    // Every option once at most, and none with an empty value ("--save a --save b", "-o ''").
    static QString CheckOnce(const QCommandLineParser& parser, const QList<QCommandLineOption>& options);
    // Options that the chosen use ignores are refused by name: "--size goes with --render".
    static QString CheckUnused(const QCommandLineParser& parser, const QStringList& names,
                               const QString& use);

    // A render's options: MODE one of modes, "--SCALE S" (scaleOption) device pixels per pixel from 1 to 4
    // (1 without it, and only for a PNG), "--size WxH" whose picture of W·S × H·S pixels is within the
    // largest picture, and "-o OUT" naming a file of one of the kinds it writes (suffixes without the dot,
    // in any letter case; a name without a suffix gets the first kind).
    static QString ParseRender(const QCommandLineParser& parser, const QStringList& modes,
                               const QString& scaleOption, const QStringList& suffixes, Render& render);

    // A render whose picture or drawing did not find the memory it needs: "not enough memory for ...".
    static QString OutOfMemory(int width, int height);
    // A file that could not be written or read: "cannot write PATH: REASON".
    static QString CannotWrite(const QString& path, const QString& reason);
    static QString CannotRead(const QString& path, const QString& reason);

    // Flushes standard output; a report that did not reach its reader (a full disk, a closed pipe) is
    // a failed write: "standard output: REASON".
    static QString FlushStandardOutput();

    // How an option is written on the command line: "--save", "-o".
    static QString Spelling(const QString& name);
    // Texts listed as a sentence says them: "a, b or c".
    static QString Listed(const QStringList& texts);

private:
    static QString ParseScale(const QCommandLineParser& parser, const QString& option, double& scale);
    static QString ParseSize(const QCommandLineParser& parser, double scale, int& width, int& height);
    static QString CheckSuffix(const QString& path, const QStringList& suffixes);
};
