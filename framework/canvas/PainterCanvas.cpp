#include "PainterCanvas.h"

#include "FontResolver.h"
#include "HighResolutionBitmaps.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The pixel (x, y) is the unit square from (x, y); its centre is half a unit further.
constexpr qreal kCentre = 0.5;
// The length of a dot's stroke, a hundredth of a pixel: a path keeps no stroke of length 0.
constexpr qreal kDotStroke = 0.01;

// Each channel of a premultiplied pixel times a / 255.
QRgb ScaledPixel(QRgb pixel, uint a) {
    return qRgba(qRed(pixel) * a / 255, qGreen(pixel) * a / 255, qBlue(pixel) * a / 255,
                 qAlpha(pixel) * a / 255);
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : m_painter(&painter) {}

PainterCanvas::PainterCanvas(QPainter& painter, QPointF origin, qreal scale, Size size)
    : m_painter(&painter) {
    m_placement.emplace(painter);
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, size.width, size.height),
                        painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

PainterCanvas::~PainterCanvas() {
    EndPainter();
}

// The clip is set within a saved painter state, so that clearing it gives the painter back its own.
QPainter& PainterCanvas::painter() {
    QPainter& p = RawPainter();
    if (m_painterClip != clipRect()) {
        m_clipState.reset();
        m_painterClip = clipRect();
        if (m_painterClip) {
            m_clipState.emplace(p);
            p.setClipRect(QRect(m_painterClip->left, m_painterClip->top, m_painterClip->width(),
                                m_painterClip->height()),
                          p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        }
    }
    return p;
}

void PainterCanvas::EndPainter() {
    m_clipState.reset();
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
    if (rects.size() > 1 && DrawDotLayer(p, rects))
        return;
    p.setPen(ToQPen(pen()));
    p.setBrush(ToQBrush(brush()));
    const Rect* previous = nullptr;
    for (const Rect& r : rects) {
        if (r.width() > 0 && r.height() > 0 && !(previous && r == *previous))
            p.drawEllipse(QRectF(r.left + kCentre, r.top + kCentre, r.width() - 1, r.height() - 1));
        previous = &r;
    }
}

// A circle of diameter d − 1 through the centres of its rectangle's outer pixels, outlined with a solid
// pen of width w and filled with the pen's colour (or not at all when the outline covers it), is a disc
// of diameter d − 1 + w. A batch of such equal dots is one layer: on a PDF page one path of strokes of
// (next to) no length with round caps of that width, each dot stated by its centre ("x y m x' y l")
// instead of four curves; in an SVG one image of the dots at kDotLayerResolution pixels per canvas pixel.
bool PainterCanvas::DrawDotLayer(QPainter& p, const std::vector<Rect>& rects) {
    const QPaintEngine* engine = p.paintEngine();
    if (!engine || (engine->type() != QPaintEngine::Pdf && engine->type() != QPaintEngine::SVG))
        return false;
    const Pen& outline = pen();
    const int width = std::max(1, outline.width);
    const int side = rects.front().width();
    if (outline.style != PenStyle::Solid || side <= 1 ||
        !(brush().style == BrushStyle::Null ? side - 1 <= width : brush().color == outline.color))
        return false;
    for (const Rect& r : rects)
        if (r.width() != side || r.height() != side)
            return false;
    std::vector<Point> corners; // each dot's rectangle's top-left corner, repeats left out
    corners.reserve(rects.size());
    for (const Rect& r : rects)
        if (corners.empty() || !(corners.back() == Point{r.left, r.top}))
            corners.push_back({r.left, r.top});
    const qreal diameter = side - 1 + width;
    if (engine->type() == QPaintEngine::Pdf) {
        QPainterPath dots;
        const qreal half = side / 2.0;
        for (const Point& corner : corners) {
            dots.moveTo(corner.x + half, corner.y + half);
            dots.lineTo(corner.x + half + kDotStroke, corner.y + half);
        }
        QPen stroke(ToQColor(outline.color), diameter);
        stroke.setCapStyle(Qt::RoundCap);
        p.strokePath(dots, stroke);
        return true;
    }
    const QImage layer = DotLayerImage(corners, side, diameter, ToQColor(outline.color));
    if (layer.isNull())
        return false;
    const QPointF origin = layer.offset();
    p.drawImage(QRectF(origin.x(), origin.y(), layer.width() / qreal(kDotLayerResolution),
                       layer.height() / qreal(kDotLayerResolution)),
                layer);
    return true;
}

// The dots as an image at kDotLayerResolution pixels per canvas pixel, each a copy of one antialiased
// disc laid over the others (source over); its offset() is its top-left corner in canvas pixels.
QImage PainterCanvas::DotLayerImage(const std::vector<Point>& corners, int side, qreal diameter,
                                    const QColor& color) {
    constexpr int k = kDotLayerResolution;
    const int reach = int(std::ceil(diameter / 2)) + 1; // canvas pixels from a dot's centre
    int left = corners.front().x, top = corners.front().y, right = left, bottom = top;
    for (const Point& c : corners) {
        left = std::min(left, c.x);
        top = std::min(top, c.y);
        right = std::max(right, c.x);
        bottom = std::max(bottom, c.y);
    }
    // Canvas pixels of the image: the corners' box widened by a dot's reach either side.
    const int x0 = left - reach, y0 = top - reach;
    const int w = right - left + side + 2 * reach, h = bottom - top + side + 2 * reach;
    if (qint64(w) * k * h * k > qint64(kDotLayerPixelLimit))
        return {};
    QImage layer(w * k, h * k, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return {};
    layer.fill(Qt::transparent);
    // One disc, centred on the middle of its square image of 2 · reach · k pixels.
    const int spriteSide = 2 * reach * k;
    QImage sprite(spriteSide, spriteSide, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const qreal r = diameter * k / 2;
        painter.drawEllipse(QPointF(spriteSide / 2.0, spriteSide / 2.0), r, r);
    }
    // A dot's centre is (corner + side / 2) canvas pixels, side · k / 2 image pixels from its corner.
    const int centreOffset = side * k / 2 - spriteSide / 2;
    for (const Point& c : corners) {
        const int sx = (c.x - x0) * k + centreOffset;
        const int sy = (c.y - y0) * k + centreOffset;
        for (int y = 0; y < spriteSide; ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
            QRgb* to = reinterpret_cast<QRgb*>(layer.scanLine(sy + y)) + sx;
            for (int x = 0; x < spriteSide; ++x) {
                const QRgb s = from[x];
                const uint alpha = qAlpha(s);
                if (alpha == 255)
                    to[x] = s;
                else if (alpha != 0)
                    to[x] = s + ScaledPixel(to[x], 255 - alpha);
            }
        }
    }
    // One colour at 256 levels of coverage: an indexed image, a quarter of the bytes to encode.
    QImage indexed(layer.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return {};
    QList<QRgb> levels(256);
    for (int a = 0; a < 256; ++a)
        levels[a] = qRgba(color.red(), color.green(), color.blue(), a);
    indexed.setColorTable(levels);
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < layer.width(); ++x)
            to[x] = uchar(qAlpha(from[x]));
    }
    indexed.setOffset(QPoint(x0, y0));
    return indexed;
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

// The document lays itself out on its own paint device and draws the part through the painter, moved
// so that the part's corner falls on the destination's.
void PainterCanvas::DrawDocument(const Rect& destination, QTextDocument& document, Point source) {
    if (destination.width() <= 0 || destination.height() <= 0)
        return;
    QPainter& p = painter();
    const PainterStateGuard moved(p);
    p.translate(destination.left - source.x, destination.top - source.y);
    document.drawContents(&p, QRectF(source.x, source.y, destination.width(), destination.height()));
}
