#include "ScreenWords.h"

#include <QRegularExpression>

const QStringList kLatinNames = {
    "Quellor", "Mutavi", "PDF", "CSV", "XLSX", "PNG", "SVG", "JSON", "Ctrl", "Del", "OK",
    // The names the dialogs' templates write in Latin letters in every language.
    "Min", "Max", "Xmin", "Xmax", "Ymin", "Ymax", "Pt", "DELTA", "omega", "rad1", "rad2"};

QStringList ForeignWords(const QString& text, const QString& language) {
    QStringList foreign;
    bool number = false;
    text.trimmed().toDouble(&number);
    if (number) // a value such as 6.34550678992176e-05 has no words
        return foreign;
    if (language == QStringLiteral("en")) {
        static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}+"));
        for (const QRegularExpressionMatch& match : cyrillic.globalMatch(text))
            foreign << match.captured();
        return foreign;
    }
    // A Latin word with the digits of its index, standing apart from other letters.
    static const QRegularExpression latin(QStringLiteral("(?<!\\p{L})[A-Za-z]+[0-9]*(?!\\p{L})"));
    static const QRegularExpression symbol(QStringLiteral("^([A-Z][0-9]*|[kfxwR])$"));
    for (const QRegularExpressionMatch& match : latin.globalMatch(text)) {
        const QString word = match.captured();
        // After a number it is a unit ("220 V"), which Russian writes in its own letters.
        const bool unit = match.capturedStart() >= 2 &&
                          text.at(match.capturedStart() - 1) == QLatin1Char(' ') &&
                          text.at(match.capturedStart() - 2).isDigit();
        if (unit || (!symbol.match(word).hasMatch() && !kLatinNames.contains(word)))
            foreign << word;
    }
    return foreign;
}
