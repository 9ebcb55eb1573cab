#include "FontResolver.h"

#include "Canvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

QFont MakeFont(const Font& font, int pixelSize) {
    QFont qfont(font.face);
    qfont.setPixelSize(std::max(1, pixelSize));
    qfont.setWeight(QFont::Weight(std::clamp(font.weight, 100, 900)));
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStyleStrategy(QFont::NoAntialias);
    qfont.setHintingPreference(QFont::PreferFullHinting);
    return qfont;
}

} // namespace

QFont FontResolver::Resolve(const Font& font) {
    using Key = std::tuple<QString, int, int, bool, bool>;
    static std::map<Key, QFont> cache;
    const Key key{font.face, font.height, font.weight, font.italic, font.underline};
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    // The largest em size whose cell is not taller than wanted: start from the cell-to-em ratio, then
    // step up while the next size still fits and down while the cell is too tall.
    const int cell = std::max(1, std::abs(font.height));
    auto cellOf = [&font](int pixelSize) { return QFontMetrics(MakeFont(font, pixelSize)).height(); };
    const int measured = cellOf(cell);
    int pixelSize = measured > 0 ? std::max(1, int(std::lround(double(cell) * cell / measured))) : cell;
    while (pixelSize < 4 * cell && cellOf(pixelSize + 1) <= cell)
        ++pixelSize;
    while (pixelSize > 1 && cellOf(pixelSize) > cell)
        --pixelSize;
    QFont result = MakeFont(font, pixelSize);
    cache.emplace(key, result);
    return result;
}

int FontResolver::CellHeight(const Font& font) {
    return std::max(1, std::abs(font.height));
}
