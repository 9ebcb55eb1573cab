/*
 * Keeps the state that drawing depends on and reduces the public calls to the virtual Draw
 * functions, which a derived canvas supplies. Each setter swaps the new value in and hands back
 * the old one.
 */
#include "Canvas.h"

#include "FontResolver.h"

#include <QFontMetrics>

#include <utility>

Pen Canvas::SelectPen(const Pen& pen) {
    return std::exchange(m_pen, pen);
}

Brush Canvas::SelectBrush(const Brush& brush) {
    return std::exchange(m_brush, brush);
}

Font Canvas::SelectFont(const Font& font) {
    return std::exchange(m_font, font);
}

Rgb Canvas::SetTextColor(Rgb color) {
    return std::exchange(m_textColor, color);
}

Rgb Canvas::SetBkColor(Rgb color) {
    return std::exchange(m_bkColor, color);
}

BkMode Canvas::SetBkMode(BkMode mode) {
    return std::exchange(m_bkMode, mode);
}

std::optional<Rect> Canvas::SetClipRect(std::optional<Rect> clip) {
    return std::exchange(m_clip, clip);
}

// The current position stays as it was, since State does not carry it.
void Canvas::SetState(const State& state) {
    m_pen = state.pen;
    m_brush = state.brush;
    m_font = state.font;
    m_textColor = state.textColor;
    m_bkColor = state.bkColor;
    m_bkMode = state.bkMode;
    m_clip = state.clip;
}

Point Canvas::MoveTo(int x, int y) {
    return std::exchange(m_position, {x, y});
}

void Canvas::LineTo(int x, int y) {
    DrawLine(m_position, {x, y});
    m_position = {x, y};
}

void Canvas::BitBlt(const Rect& destination, const QImage& bitmap, Point source) {
    // The source part takes the destination's size, so nothing is stretched.
    DrawBitmap(destination, bitmap,
               {source.x, source.y, source.x + destination.width(), source.y + destination.height()});
}

Size Canvas::GetTextExtent(const QString& text) const {
    const QFontMetrics metrics(FontResolver::Resolve(m_font));
    // The height is the font's cell, the same for every text, even an empty one.
    return {metrics.horizontalAdvance(text), FontResolver::CellHeight(m_font)};
}

void Canvas::DrawEllipses(const std::vector<Rect>& rects) {
    const Rect* previous = nullptr;
    for (const Rect& r : rects) {
        // Only neighbours are compared: A, A, B, A is drawn as A, B, A.
        if (!previous || !(r == *previous))
            DrawEllipse(r);
        previous = &r;
    }
}
