#include "PainterCanvas.h"

#include "FontResolver.h"
#include "HighResolutionBitmaps.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The pixel (x, y) is the unit square from (x, y); its centre is half a unit further.
constexpr qreal kCentre = 0.5;

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : m_painter(&painter) {}

PainterCanvas::~PainterCanvas() {
    EndPainter();
}

// The clip is set within a saved painter state, so that clearing it gives the painter back its own.
QPainter& PainterCanvas::painter() {
    QPainter& p = RawPainter();
    if (m_painterClip != clipRect()) {
        if (m_clipped)
            m_clipped->restore();
        m_clipped = nullptr;
        m_painterClip = clipRect();
        if (m_painterClip) {
            p.save();
            p.setClipRect(QRect(m_painterClip->left, m_painterClip->top, m_painterClip->width(),
                                m_painterClip->height()),
                          p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            m_clipped = &p;
        }
    }
    return p;
}

void PainterCanvas::EndPainter() {
    if (m_clipped && m_clipped->isActive()) // an ended painter has no saved state left to restore
        m_clipped->restore();
    m_clipped = nullptr;
    m_painterClip.reset();
}

QColor PainterCanvas::ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QPen PainterCanvas::ToQPen(const Pen& pen) {
    if (pen.style == PenStyle::Null)
        return QPen(Qt::NoPen);
    QPen qpen(ToQColor(pen.color));
    qpen.setWidth(std::max(1, pen.width));
    qpen.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    if (pen.style == PenStyle::Dash) {
        qpen.setWidth(1); // dashes are one pixel wide, whatever the width
        qpen.setDashPattern({18, 6});
    }
    return qpen;
}

QBrush PainterCanvas::ToQBrush(const Brush& brush) {
    return brush.style == BrushStyle::Null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color));
}

void PainterCanvas::DrawFill(const Rect& r, const Brush& brush) {
    if (brush.style == BrushStyle::Null || r.width() <= 0 || r.height() <= 0)
        return;
    painter().fillRect(QRect(r.left, r.top, r.width(), r.height()), ToQColor(brush.color));
}

// A solid outline is four fills of the pen's width inside the rectangle, the inside filled with the
// brush; a dashed one is drawn through the outer pixels' centres.
void PainterCanvas::DrawRectangle(const Rect& r) {
    if (pen().style == PenStyle::Null) {
        DrawFill({r.left, r.top, r.right - 1, r.bottom - 1}, brush());
        return;
    }
    const int w = std::max(1, pen().width);
    DrawFill({r.left + w, r.top + w, r.right - w, r.bottom - w}, brush());
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (pen().style == PenStyle::Solid) {
        const Brush outline = Stock::SolidBrush(pen().color);
        DrawFill({r.left, r.top, r.right, std::min(r.bottom, r.top + w)}, outline);
        DrawFill({r.left, std::max(r.top, r.bottom - w), r.right, r.bottom}, outline);
        DrawFill({r.left, r.top, std::min(r.right, r.left + w), r.bottom}, outline);
        DrawFill({std::max(r.left, r.right - w), r.top, r.right, r.bottom}, outline);
        return;
    }
    QPainter& p = painter();
    p.setPen(ToQPen(pen()));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void PainterCanvas::DrawEllipse(const Rect& r) {
    DrawEllipses({r});
}

void PainterCanvas::DrawEllipses(const std::vector<Rect>& rects) {
    QPainter& p = painter();
    p.setPen(ToQPen(pen()));
    p.setBrush(ToQBrush(brush()));
    const Rect* previous = nullptr;
    for (const Rect& r : rects) {
        if (r.width() > 0 && r.height() > 0 && !(previous && r == *previous))
            p.drawEllipse(QRectF(r.left + kCentre, r.top + kCentre, r.width() - 1, r.height() - 1));
        previous = &r;
    }
}

void PainterCanvas::DrawLine(Point from, Point to) {
    if (from == to || pen().style == PenStyle::Null)
        return;
    QPainter& p = painter();
    p.setPen(ToQPen(pen()));
    p.drawLine(QPointF(from.x + kCentre, from.y + kCentre), QPointF(to.x + kCentre, to.y + kCentre));
}

void PainterCanvas::DrawText(Point topLeft, const QString& text) {
    if (text.isEmpty())
        return;
    QPainter& p = painter();
    const QFont qfont = FontResolver::Resolve(font());
    const QFontMetrics metrics(qfont);
    if (bkMode() == BkMode::Opaque)
        p.fillRect(
            QRect(topLeft.x, topLeft.y, metrics.horizontalAdvance(text), FontResolver::CellHeight(font())),
            ToQColor(bkColor()));
    p.setFont(qfont);
    p.setPen(ToQColor(textColor()));
    p.drawText(QPoint(topLeft.x, topLeft.y + metrics.ascent()), text);
}

// The bitmap's variant for BitmapRatio(); the source rectangle is in the 1 × bitmap's pixels, which a
// high-resolution variant has k times as many of.
void PainterCanvas::DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) {
    if (destination.width() <= 0 || destination.height() <= 0 || bitmap.isNull())
        return;
    const QImage drawn = HighResolutionBitmaps::ForRatio(bitmap, BitmapRatio());
    const int k = qRound(drawn.devicePixelRatio() / bitmap.devicePixelRatio());
    painter().drawImage(QRect(destination.left, destination.top, destination.width(), destination.height()),
                        drawn,
                        QRect(source.left * k, source.top * k, source.width() * k, source.height() * k));
}
