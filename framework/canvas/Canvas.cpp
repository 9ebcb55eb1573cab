#include "Canvas.h"

#include "FontResolver.h"

#include <QFontMetrics>

Pen Canvas::SelectPen(const Pen& pen) {
    Pen previous = m_pen;
    m_pen = pen;
    return previous;
}

Brush Canvas::SelectBrush(const Brush& brush) {
    Brush previous = m_brush;
    m_brush = brush;
    return previous;
}

Font Canvas::SelectFont(const Font& font) {
    Font previous = m_font;
    m_font = font;
    return previous;
}

Rgb Canvas::SetTextColor(Rgb color) {
    Rgb previous = m_textColor;
    m_textColor = color;
    return previous;
}

Rgb Canvas::SetBkColor(Rgb color) {
    Rgb previous = m_bkColor;
    m_bkColor = color;
    return previous;
}

BkMode Canvas::SetBkMode(BkMode mode) {
    BkMode previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

std::optional<Rect> Canvas::SetClipRect(std::optional<Rect> clip) {
    std::optional<Rect> previous = m_clip;
    m_clip = clip;
    return previous;
}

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
    Point previous = m_position;
    m_position = {x, y};
    return previous;
}

void Canvas::LineTo(int x, int y) {
    DrawLine(m_position, {x, y});
    m_position = {x, y};
}

void Canvas::BitBlt(const Rect& destination, const QImage& bitmap, Point source) {
    DrawBitmap(destination, bitmap,
               {source.x, source.y, source.x + destination.width(), source.y + destination.height()});
}

Size Canvas::GetTextExtent(const QString& text) const {
    const QFontMetrics metrics(FontResolver::Resolve(m_font));
    return {metrics.horizontalAdvance(text), FontResolver::CellHeight(m_font)};
}

void Canvas::DrawEllipses(const std::vector<Rect>& rects) {
    const Rect* previous = nullptr;
    for (const Rect& r : rects) {
        if (!previous || !(r == *previous))
            DrawEllipse(r);
        previous = &r;
    }
}
