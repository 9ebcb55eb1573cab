/*
 * Carries out the canvas's drawing calls on a QPainter. The canvas keeps the selected pen, brush,
 * font and colours, and each shape or line hands them to the painter anew through UseSelected.
 * Text sets the painter's pen for itself, so no call relies on what the one before it left there.
 */
#include "JournalPainterCanvas.h"

#include "FontResolver.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QRect ToQRect(const Rect& r) {
    // Qt draws the outline's right and bottom edges at left + width and top + height. A Rect from
    // 10, 10 px wide, becomes a QRect 9 wide, its edges at 10 and 19, inside the Rect.
    return QRect(r.left, r.top, r.width() - 1, r.height() - 1);
}

} // namespace

void JournalPainterCanvas::UseSelected() {
    if (pen().style == PenStyle::Null) {
        m_painter.setPen(Qt::NoPen);
    } else {
        // At least 1, since Qt takes width 0 as a cosmetic pen that ignores the painter's scaling.
        QPen qpen(ToQColor(pen().color), std::max(1, pen().width));
        if (pen().style == PenStyle::Dash)
            qpen.setStyle(Qt::DashLine);
        m_painter.setPen(qpen);
    }
    m_painter.setBrush(brush().style == BrushStyle::Null ? QBrush(Qt::NoBrush)
                                                         : QBrush(ToQColor(brush().color)));
    m_painter.setRenderHint(QPainter::Antialiasing, true);
}

void JournalPainterCanvas::DrawRectangle(const Rect& r) {
    UseSelected();
    m_painter.drawRect(ToQRect(r));
}

void JournalPainterCanvas::DrawEllipse(const Rect& r) {
    UseSelected();
    m_painter.drawEllipse(ToQRect(r));
}

void JournalPainterCanvas::DrawFill(const Rect& r, const Brush& brush) {
    // The full width and height here, unlike ToQRect: a fill has no outline to make room for.
    if (brush.style != BrushStyle::Null)
        m_painter.fillRect(QRect(r.left, r.top, r.width(), r.height()), ToQColor(brush.color));
}

void JournalPainterCanvas::DrawLine(Point from, Point to) {
    UseSelected();
    m_painter.drawLine(from.x, from.y, to.x, to.y);
}

void JournalPainterCanvas::DrawText(Point topLeft, const QString& text) {
    const QFont qfont = FontResolver::Resolve(font());
    // Measured for the painter's own device, so that a printer's resolution counts and the
    // background fits the text.
    const QFontMetrics metrics(qfont, m_painter.device());
    if (bkMode() == BkMode::Opaque)
        m_painter.fillRect(QRect(topLeft.x, topLeft.y, metrics.horizontalAdvance(text), metrics.height()),
                           ToQColor(bkColor()));
    m_painter.setFont(qfont);
    m_painter.setPen(ToQColor(textColor()));
    // Qt places text by its baseline, so the ascent is added to the top edge.
    m_painter.drawText(QPoint(topLeft.x, topLeft.y + metrics.ascent()), text);
}

void JournalPainterCanvas::DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) {
    m_painter.drawImage(QRect(destination.left, destination.top, destination.width(), destination.height()),
                        bitmap, QRect(source.left, source.top, source.width(), source.height()));
}
