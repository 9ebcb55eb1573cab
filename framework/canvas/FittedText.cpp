#include "FittedText.h"

#include "Canvas.h"

#include <algorithm>

std::optional<Font> FittedText::FontFor(Canvas& dc, Point topLeft, const QString& text, const Rect& box) {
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
