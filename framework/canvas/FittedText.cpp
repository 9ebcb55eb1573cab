/*
 * Finds a font height at which a text fits its box by selecting candidate fonts into the canvas
 * and measuring, largest first. Since measuring depends on the selected font, FontFor and Centred
 * change it while searching and select the original again before returning.
 */
#include "FittedText.h"

#include "Canvas.h"

#include <algorithm>

std::optional<Font> FittedText::FontFor(Canvas& dc, Point topLeft, const QString& text, const Rect& box) {
    // The last column and row are left free: a box 0..100 with the text at 10 leaves 89 pixels.
    const int roomX = box.right - 1 - topLeft.x;
    const int roomY = box.bottom - 1 - topLeft.y;
    const bool inside = topLeft.x >= box.left && topLeft.y >= box.top;
    if (!inside || roomX <= 0 || roomY <= 0)
        return std::nullopt;
    auto fits = [&] {
        const Size extent = dc.GetTextExtent(text);
        return extent.width <= roomX && extent.height <= roomY;
    };
    const Font current = dc.font();
    if (fits())
        return current;
    std::optional<Font> found;
    Font smaller = current;
    // Starts no higher than roomY to skip heights that cannot fit. A current height of 1 or less
    // gives no pass, hence no font.
    for (smaller.height = std::min(current.height - 1, roomY); smaller.height > 0 && !found;
         --smaller.height) {
        dc.SelectFont(smaller);
        if (fits())
            found = smaller;
    }
    dc.SelectFont(current);
    return found;
}

void FittedText::TextOut(Canvas& dc, Point topLeft, const QString& text, const Rect& box) {
    const std::optional<Font> font = FontFor(dc, topLeft, text, box);
    if (!font)
        return;
    const Font previous = dc.SelectFont(*font);
    dc.TextOut(topLeft.x, topLeft.y, text);
    dc.SelectFont(previous);
}

std::optional<std::vector<QString>> FittedText::Wrapped(const Canvas& dc, const QString& text, int width) {
    std::vector<QString> lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // One word too wide fails the whole text, as words are never split.
        if (dc.GetTextExtent(word).width > width)
            return std::nullopt;
        const QString longer = lines.empty() ? word : lines.back() + QLatin1Char(' ') + word;
        if (!lines.empty() && dc.GetTextExtent(longer).width <= width)
            lines.back() = longer;
        else
            lines.push_back(word);
    }
    return lines;
}

void FittedText::Centred(Canvas& dc, const QString& text, const Rect& box) {
    const Font current = dc.font();
    Font font = current;
    std::optional<std::vector<QString>> lines;
    for (; font.height > 0; --font.height) {
        dc.SelectFont(font);
        lines = Wrapped(dc, text, box.width());
        // Both limits must hold: three lines of height 12 need 36 and fit a box 40 high, starting
        // 2 below its top.
        if (lines && int(lines->size()) * font.height <= box.height())
            break;
        // Clears a wrapping that was too tall, so that running out of heights writes nothing.
        lines.reset();
    }
    if (lines) {
        int y = box.top + (box.height() - int(lines->size()) * font.height) / 2;
        for (const QString& line : *lines) {
            dc.TextOut(box.left + (box.width() - dc.GetTextExtent(line).width) / 2, y, line);
            y += font.height;
        }
    }
    dc.SelectFont(current);
}
