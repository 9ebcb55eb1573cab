#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;

// The rules that the headless command lines of both programs share. Each check returns the usage
// error in one line (the program exits with status 2), or an empty text.
class CommandLine {
public:
    // The largest picture a render makes: 16384 pixels a side and 128 megapixels in all, 512 MiB at
    // 32 bits a pixel.
    static constexpr int kLargestSide = 16384;
    static constexpr qint64 kLargestArea = qint64(128) << 20;

    // Every option once at most, and none with an empty value ("--save a --save b", "-o ''").
    static QString CheckOnce(const QCommandLineParser& parser, const QList<QCommandLineOption>& options);
    // Options that the chosen use ignores are refused by name: "--size goes with --render".
    static QString CheckUnused(const QCommandLineParser& parser, const QStringList& names,
                               const QString& use);
    // "--OPTION S" of a render: S device pixels per pixel, from 1 to 4; 1 when the option is not given.
    static QString ParseScale(const QCommandLineParser& parser, const QString& option, double& scale);
    // "--size WxH" of a render at SCALE, whose picture of W·S × H·S pixels is within the largest picture.
    static QString ParseSize(const QCommandLineParser& parser, double scale, int& width, int& height);

    // "-o OUT" of a render names a file of one of the kinds it writes (suffixes without the dot, in any
    // letter case; a name without a suffix gets the first kind): "-o takes a .png, .svg or .pdf file,
    // not 'a.gif'".
    static QString CheckSuffix(const QString& path, const QStringList& suffixes);

    // A render whose picture or drawing did not find the memory it needs: "not enough memory for ...".
    static QString OutOfMemory(int width, int height);

    // Flushes standard output; a report that did not reach its reader (a full disk, a closed pipe) is
    // a failed write: "standard output: REASON".
    static QString FlushStandardOutput();

    // How an option is written on the command line: "--save", "-o".
    static QString Spelling(const QString& name);
};
