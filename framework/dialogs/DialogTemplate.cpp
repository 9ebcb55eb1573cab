#include "DialogTemplate.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {

// MulDiv of the old platform: a · b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const long long product = (long long)a * b;
    const long long half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    // The old platform's average width: the extent of the 52 Latin letters, halved over 26, rounded.
    const QFontMetrics metrics(font);
    const int extent =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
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

int DialogUnits::ToPixelsX(int units) const {
    return MulDiv(units, m_baseWidth, 4);
}

int DialogUnits::ToPixelsY(int units) const {
    return MulDiv(units, m_baseHeight, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height));
}
