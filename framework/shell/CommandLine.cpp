#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

QString CommandLine::CheckOnce(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    const QStringList found = parser.optionNames(); // in command-line order, a repeated one repeated
    for (const QCommandLineOption& option : options) {
        qsizetype count = 0;
        for (const QString& name : option.names())
            count += found.count(name);
        const QString spelling = Spelling(option.names().first());
        if (count > 1)
            return spelling + " is given more than once";
        if (count == 1 && !option.valueName().isEmpty() && parser.value(option).isEmpty())
            return spelling + " needs a value (" + option.valueName() + "), not an empty text";
    }
    return {};
}

QString CommandLine::CheckUnused(const QCommandLineParser& parser, const QStringList& names,
                                 const QString& use) {
    for (const QString& name : names)
        if (parser.isSet(name))
            return Spelling(name) + " goes with " + use;
    return {};
}

QString CommandLine::ParseScale(const QCommandLineParser& parser, const QString& option, double& scale) {
    scale = 1;
    if (!parser.isSet(option))
        return {};
    bool read = false;
    scale = parser.value(option).toDouble(&read);
    if (!read || !(scale >= 1 && scale <= 4))
        return Spelling(option) + " wants device pixels per pixel from 1 to 4, e.g. 2, not '" +
               parser.value(option) + "'";
    return {};
}

QString CommandLine::ParseSize(const QCommandLineParser& parser, double scale, int& width, int& height) {
    if (!parser.isSet("size"))
        return "--render needs --size WxH";
    const QString text = parser.value("size");
    const QRegularExpressionMatch size =
        QRegularExpression("^([1-9][0-9]{0,5})x([1-9][0-9]{0,5})$").match(text);
    if (!size.hasMatch())
        return "--size wants WIDTHxHEIGHT in pixels, e.g. 1024x700, not '" + text + "'";
    width = size.captured(1).toInt();
    height = size.captured(2).toInt();
    const qint64 deviceWidth = qRound64(width * scale);
    const qint64 deviceHeight = qRound64(height * scale);
    const QString picture =
        scale == 1 ? "--size " + text : QString("--size %1 at scale %2").arg(text).arg(scale);
    if (deviceWidth > kLargestSide || deviceHeight > kLargestSide)
        return QString("%1: at most %2 pixels a side").arg(picture).arg(kLargestSide);
    if (deviceWidth * deviceHeight > kLargestArea)
        return QString("%1: %2 pixels, more than the %3 megapixels (%4 pixels) a picture may have")
            .arg(picture)
            .arg(deviceWidth * deviceHeight)
            .arg(kLargestArea >> 20)
            .arg(kLargestArea);
    return {};
}

QString CommandLine::OutOfMemory(int width, int height) {
    return QString("not enough memory for a %1x%2 picture (%3 MiB at 32 bits a pixel)")
        .arg(width)
        .arg(height)
        .arg(qint64(width) * height * 4 >> 20);
}

QString CommandLine::FlushStandardOutput() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return QString("standard output: ") + std::strerror(errno);
    return {};
}

QString CommandLine::Spelling(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + name;
}

QString CommandLine::CheckSuffix(const QString& path, const QStringList& suffixes) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty() || suffixes.contains(suffix)) // without one, the first kind
        return {};
    QStringList kinds;
    for (const QString& suffix : suffixes)
        kinds << QLatin1Char('.') + suffix;
    const QString listed = kinds.size() > 1 ? kinds.mid(0, kinds.size() - 1).join(QStringLiteral(", ")) +
                                                  QStringLiteral(" or ") + kinds.last()
                                            : kinds.value(0);
    return QStringLiteral("-o takes a %1 file, not '%2'").arg(listed, path);
}
