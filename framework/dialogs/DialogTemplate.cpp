/*
 * Converts template units to pixels from a font's average letter width and its height. ToPixels
 * builds on the two single-axis conversions, which apply the factors set through WithFactors.
 */
#include "DialogTemplate.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

DialogUnits::DialogUnits(const QFont& font) {
    // The old platform's average width: the extent of the 52 Latin letters, halved over 26, rounded.
    const QFontMetrics metrics(font);
    const int extent =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Integer steps that round to nearest: an extent of 338 gives 13, then 14 / 2 = 7.
    m_baseWidth = (extent / 26 + 1) / 2;
    m_baseHeight = metrics.height();
}

QFont DialogUnits::TemplateFont(const char* face, int pointSize) {
    const QString wanted = QString::fromUtf8(face);
    QStringList families;
    if (QFontDatabase::hasFamily(wanted))
        families << wanted;
    families << QStringLiteral("Liberation Sans") << QStringLiteral("Arial") << QStringLiteral("DejaVu Sans");
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

DialogUnits DialogUnits::WithFactors(double factorX, double factorY) const {
    // Starts from the base sizes alone, so new factors replace earlier ones instead of multiplying
    // them.
    DialogUnits scaled(m_baseWidth, m_baseHeight);
    scaled.m_factorX = std::max(1.0, factorX);
    scaled.m_factorY = std::max(1.0, factorY);
    return scaled;
}

// With factor 1 the products are exact, so this is the old platform's MulDiv rounding.
int DialogUnits::ToPixelsX(int units) const {
    return int(std::lround(units * m_baseWidth * m_factorX / 4.0));
}

int DialogUnits::ToPixelsY(int units) const {
    return int(std::lround(units * m_baseHeight * m_factorY / 8.0));
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    // With base width 6 and factor 1, x 3 and width 3 give edges 5 and 9, so 4 px; a neighbour at
    // x 6 starts at 9.
    return QRect(left, top, ToPixelsX(x + width) - left, ToPixelsY(y + height) - top);
}
