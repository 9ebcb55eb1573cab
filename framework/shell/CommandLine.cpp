/*
 * Checks a headless command line step by step, each check returning an error text or an empty one,
 * so that callers stop at the first problem. ChooseLanguage comes first, since later messages are
 * built in the installed language. ReadCommon then parses and handles the shared options, and
 * ParseRender fills a Render from the parser it is given. No state is kept between calls; the
 * parser must have parsed before the checks read it.
 */
#include "CommandLine.h"

#include "Language.h"
#include "SystemError.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

void CommandLine::ChooseLanguage(const QString& program, const QStringList& arguments,
                                 const QList<QCommandLineOption>& options) {
    // Read as the program reads it, so that --lang is found where the parser finds it (not as another
    // option's value); its errors are the program's to report, once the language is installed.
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options);
    // The result is ignored on purpose, as ReadCommon parses again and reports the error.
    parser.parse(arguments);
    const QString value = parser.value(QStringLiteral("lang"));
    // An unknown language is passed on as an empty text, which leaves the choice to the program.
    Language::Apply(program, Language::Check(value).isEmpty() ? value : QString());
}

// The order decides what wins: a parse error comes before --version, that before --help, and
// repeated options are looked at last, so "--version" answers even if another option is given
// twice. It uses parse(), not process(), which would print errors and exit by itself.
std::optional<int> CommandLine::ReadCommon(QCommandLineParser& parser, const QStringList& arguments,
                                           const QList<QCommandLineOption>& options, const char* program,
                                           const char* title, const char* version) {
    const auto fail = [program](const QString& message) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(message));
        return 2;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet("version")) {
        std::printf("%s %s\n", title, version);
        return 0;
    }
    if (parser.isSet("help")) { // the usage line names the program as it was started
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet("help-all"))
        parser.process(arguments); // prints the help with Qt's own options too and exits with status 0
    if (const QString problem = CheckOnce(parser, options); !problem.isEmpty())
        return fail(problem);
    return std::nullopt;
}

QString CommandLine::CheckOnce(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    const QStringList found = parser.optionNames(); // in command-line order, a repeated one repeated
    for (const QCommandLineOption& option : options) {
        // Adds up the counts of an option's names, so a short and a long spelling of the same
        // option count as two uses.
        qsizetype count = 0;
        for (const QString& name : option.names())
            count += found.count(name);
        const QString spelling = Spelling(option.names().first());
        if (count > 1)
            return tr("%1 is given more than once").arg(spelling);
        // An option without a value name is a plain switch, whose value is naturally empty.
        if (count == 1 && !option.valueName().isEmpty() && parser.value(option).isEmpty())
            return tr("%1 needs a value (%2), not an empty text").arg(spelling, option.valueName());
    }
    return {};
}

QString CommandLine::CheckUnused(const QCommandLineParser& parser, const QStringList& names,
                                 const QString& use) {
    // Reports the first match in the order of names, not of the command line.
    for (const QString& name : names)
        if (parser.isSet(name))
            return tr("%1 goes with %2").arg(Spelling(name), use);
    return {};
}

// The scale is read before the size, because the size limits apply to the scaled picture. On an
// error render may be partly filled, so it is to be used only after an empty result. Both modes
// and suffixes come from the program, and suffixes must not be empty, since first() is called on
// it.
QString CommandLine::ParseRender(const QCommandLineParser& parser, const QStringList& modes,
                                 const QString& scaleOption, const QStringList& suffixes, Render& render) {
    render.mode = parser.value(QStringLiteral("render"));
    if (!modes.contains(render.mode))
        return tr("--render takes %1, not '%2'").arg(Listed(modes), render.mode);
    if (QString problem = ParseScale(parser, scaleOption, render.scale); !problem.isEmpty())
        return problem;
    if (QString problem = ParseSize(parser, render.scale, render.width, render.height); !problem.isEmpty())
        return problem;
    if (!parser.isSet(QStringLiteral("output")))
        return tr("--render needs -o OUT.%1").arg(suffixes.first());
    render.output = parser.value(QStringLiteral("output"));
    if (QString problem = CheckSuffix(render.output, suffixes); !problem.isEmpty())
        return problem;
    // A vector picture has no device pixels to scale.
    const QString suffix = QFileInfo(render.output).suffix().toLower();
    // CheckSuffix has passed, so the suffix is empty or one of the list. With "png" first and
    // "svg" second, a scale is accepted for "a" and "a.PNG" but refused for "a.svg".
    if (parser.isSet(scaleOption) && !suffix.isEmpty() && suffix != suffixes.first())
        return tr("%1 goes with -o OUT.%2").arg(Spelling(scaleOption), suffixes.first());
    return {};
}

QString CommandLine::ParseScale(const QCommandLineParser& parser, const QString& option, double& scale) {
    scale = 1;
    if (!parser.isSet(option))
        return {};
    bool read = false;
    scale = parser.value(option).toDouble(&read);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!read || !(scale >= 1 && scale <= 4))
        return tr("%1 wants device pixels per pixel from 1 to 4, e.g. 2, not '%2'")
            .arg(Spelling(option), parser.value(option));
    return {};
}

QString CommandLine::ParseSize(const QCommandLineParser& parser, double scale, int& width, int& height) {
    if (!parser.isSet(QStringLiteral("size")))
        return tr("--render needs --size WxH");
    const QString text = parser.value(QStringLiteral("size"));
    // At most six digits and no leading zero: a side is from 1 to 999999, so toInt cannot overflow
    // and zero sizes are refused here.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^([1-9][0-9]{0,5})x([1-9][0-9]{0,5})$")).match(text);
    if (!size.hasMatch())
        return tr("--size wants WIDTHxHEIGHT in pixels, e.g. 1024x700, not '%1'").arg(text);
    width = size.captured(1).toInt();
    height = size.captured(2).toInt();
    // The limits are checked on device pixels: 1024x700 at scale 2 is 2048x1400.
    const qint64 deviceWidth = qRound64(width * scale);
    const qint64 deviceHeight = qRound64(height * scale);
    const QString picture =
        scale == 1 ? QStringLiteral("--size ") + text : tr("--size %1 at scale %2").arg(text).arg(scale);
    if (deviceWidth > kLargestSide || deviceHeight > kLargestSide)
        return tr("%1: at most %2 pixels a side").arg(picture).arg(kLargestSide);
    // Both sides can be within their limit and the area still too large: 16384x8192 is exactly
    // 134217728 pixels and passes, 16384x16384 does not.
    if (deviceWidth * deviceHeight > kLargestArea)
        return tr("%1: %2 pixels, more than the %3 megapixels (%4 pixels) a picture may have")
            .arg(picture)
            .arg(deviceWidth * deviceHeight)
            .arg(kLargestArea >> 20)
            .arg(kLargestArea);
    return {};
}

QString CommandLine::OutOfMemory(int width, int height) {
    // Widening to qint64 before multiplying keeps the byte count from overflowing int; 16384 x
    // 8192 x 4 bytes shifted by 20 gives 512 MiB. The shift rounds down.
    return tr("not enough memory for a %1x%2 picture (%3 MiB at 32 bits a pixel)")
        .arg(width)
        .arg(height)
        .arg(qint64(width) * height * 4 >> 20);
}

QString CommandLine::CannotWrite(const QString& path, const QString& reason) {
    return tr("cannot write %1: %2").arg(path, reason);
}

QString CommandLine::CannotRead(const QString& path, const QString& reason) {
    return tr("cannot read %1: %2").arg(path, reason);
}

QString CommandLine::FlushStandardOutput() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // Saved at once, because the translation calls below may change errno.
        const int error = errno;
        return tr("standard output: %1").arg(Language::MessageText(SystemError::Message(error)));
    }
    return {};
}

QString CommandLine::Spelling(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString CommandLine::Listed(const QStringList& texts) {
    // value(0) gives an empty text for an empty list, where first() would not be allowed.
    if (texts.size() < 2)
        return texts.value(0);
    return tr("%1 or %2").arg(texts.mid(0, texts.size() - 1).join(QStringLiteral(", ")), texts.last());
}

QString CommandLine::CheckSuffix(const QString& path, const QStringList& suffixes) {
    // Only the path's suffix, the part after its last dot, is lowered, so the entries of suffixes
    // must be in lower case already.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty() || suffixes.contains(suffix)) // without one, the first kind
        return {};
    QStringList kinds;
    for (const QString& suffix : suffixes)
        kinds << QLatin1Char('.') + suffix;
    return tr("-o takes a %1 file, not '%2'").arg(Listed(kinds), path);
}
