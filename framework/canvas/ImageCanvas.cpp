/*
 * Draws in two ways: through one lazily made QPainter, or by writing 32-bit pixels straight into
 * the image's memory. The two are not mixed: code that writes pixels calls EndPainting first, and
 * the next painter() call makes a new painter and sets the clip again. Small ellipses are painted
 * once per size into a scratch image, kept as a stamp and copied from then on; thin lines are
 * filled or stepped pixel by pixel. Direct writes bypass the painter's clip, so they test against
 * PixelBounds themselves.
 */
#include "ImageCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// These formats hold each pixel as one 32-bit QRgb, which lets the stamping code cast a scan line
// to QRgb*. Ellipses on other formats go to the base class, thin slanted lines to setPixel.
bool DirectPixels(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

// The ratio and the logical size are taken once here, so a ratio set on the image later is not
// followed. An image 300 pixels wide at ratio 1.5 is 200 logical pixels wide.
ImageCanvas::ImageCanvas(QImage& image)
    : m_image(image), m_ratio(image.devicePixelRatio()), m_logicalWidth(qRound(image.width() / m_ratio)),
      m_logicalHeight(qRound(image.height() / m_ratio)) {}

ImageCanvas::~ImageCanvas() {
    // Needed here because m_painter is destroyed before the base destructor runs, and the base's
    // saved clip state must be released while that painter still exists.
    EndPainting();
}

QPainter& ImageCanvas::RawPainter() {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    return *m_painter;
}

// A 100 × 50 canvas with the clip (−5, 10, 40, 80) gives (0, 10, 40, 50).
Rect ImageCanvas::PixelBounds() const {
    Rect bounds{0, 0, m_logicalWidth, m_logicalHeight};
    if (const std::optional<Rect>& clip = clipRect())
        bounds = {std::max(bounds.left, clip->left), std::max(bounds.top, clip->top),
                  std::min(bounds.right, clip->right), std::min(bounds.bottom, clip->bottom)};
    return bounds;
}

void ImageCanvas::EndPainting() {
    // Comes first: it restores the painter state saved for the clip, which needs a live painter,
    // and forgets the clip so that painter() sets it again on the next one.
    EndPainter();
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

// Shared by direct painting and StampFor, which keeps a stamped ellipse equal to a painted one.
void ImageCanvas::PaintEllipse(QPainter& p, const Rect& r) const {
    p.setPen(ToQPen(pen()));
    p.setBrush(ToQBrush(brush()));
    // QPainter's outline spans width + 1 pixels for a cosmetic pen: one less gives the inscribed
    // ellipse of (left, top, right − 1, bottom − 1).
    p.drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void ImageCanvas::DrawEllipse(const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Small ellipses (dots, rings) are stamped: the same pixels, without a painter per call.
    if (DirectPixels(m_image) && Stamped(r)) {
        DrawEllipses({r});
        return;
    }
    PaintEllipse(painter(), r);
}

// At one device pixel per logical pixel every small ellipse is stamped. Above that dots are, each
// logical pixel of their 1 × stamp covering its device block; larger small ellipses are stamped sharp
// from a stamp painted at the ratio when it is a whole number (the painter's own pixels, moved by whole
// device pixels), else painted.
ImageCanvas::Stamping ImageCanvas::StampingOf(const Rect& r) const {
    // Both sides must fit the limit. At ratio 2 a 4 × 4 dot is Logical, 10 × 10 is Device and 40 ×
    // 40 is None; at ratio 1.5 the 10 × 10 one is None too.
    const auto within = [&r](int limit) { return r.width() <= limit && r.height() <= limit; };
    if (m_ratio == 1)
        return within(kStampLimit) ? Stamping::Logical : Stamping::None;
    if (within(kDotLimit))
        return Stamping::Logical;
    return within(kStampLimit) && m_ratio == std::floor(m_ratio) ? Stamping::Device : Stamping::None;
}

// Rounding edges instead of widths leaves no gap or overlap between neighbours: at 1.5 the columns
// 0 and 1 cover device columns [0, 2) and [2, 3).
int ImageCanvas::DeviceEdge(int v) const {
    return m_ratio == 1 ? v : qRound(v * m_ratio);
}

void ImageCanvas::SetLogicalPixel(uchar* bits, qsizetype stride, int x, int y, QRgb color) {
    if (m_ratio == 1) {
        reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
        return;
    }
    // The logical size is rounded and may reach past the image: 100 device pixels at 1.5 make 67
    // logical columns, the last being [99, 101), cut here to [99, 100).
    const int right = std::min(DeviceEdge(x + 1), m_image.width());
    const int bottom = std::min(DeviceEdge(y + 1), m_image.height());
    for (int dy = DeviceEdge(y); dy < bottom; ++dy) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + dy * stride);
        for (int dx = DeviceEdge(x); dx < right; ++dx)
            line[dx] = color;
    }
}

const ImageCanvas::Stamp& ImageCanvas::StampFor(int width, int height, bool device) {
    // Stamps are keyed by size alone, so a changed pen or brush must empty both maps. References
    // returned earlier end here; adding further sizes leaves them valid, as map entries do not
    // move.
    if (!(m_stampPen == pen()) || !(m_stampBrush == brush())) {
        m_stamps.clear();
        m_deviceStamps.clear();
        m_stampPen = pen();
        m_stampBrush = brush();
    }
    auto [found, inserted] = (device ? m_deviceStamps : m_stamps).try_emplace({width, height});
    if (!inserted)
        return found->second;
    const int scale = device ? int(m_ratio) : 1;               // the stamp's pixels per logical pixel
    // Leaves room for an outline reaching beyond the rectangle. It is a multiple of the scale, so
    // the ellipse starts on a whole logical pixel: pen width 1 at scale 2 gives 6 stamp pixels, 3
    // logical ones.
    const int margin = (std::max(2, pen().width) + 1) * scale; // the stamp's pixels
    QImage scratch(width * scale + 2 * margin, height * scale + 2 * margin, QImage::Format_ARGB32);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        const int at = margin / scale; // logical pixels
        PaintEllipse(p, {at, at, at + width, at + height});
    }
    Stamp& stamp = found->second;
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            // Colours are opaque and antialiasing is off, so a drawn pixel has alpha 255 and an
            // untouched one stays transparent and is left out of the stamp.
            if (qAlpha(line[x]) == 255) {
                const QRgb color = line[x] | 0xff000000u;
                Stamp::Run* run = stamp.runs.empty() ? nullptr : &stamp.runs.back();
                // Extends the last run only for the next column of the same row in the same
                // colour; an outline and its filling therefore become separate runs.
                if (run && run->dy == y - margin && run->x1 == x - margin && run->color == color)
                    ++run->x1;
                else
                    stamp.runs.push_back({y - margin, x - margin, x - margin + 1, color});
                stamp.offsets.emplace_back(x - margin, y - margin);
                stamp.colors.push_back(color);
                // The bounds start at 0 and so include the rectangle's corner even where no pixel
                // is drawn there, which can only make the test for a stamp lying inside stricter.
                stamp.minX = std::min(stamp.minX, x - margin);
                stamp.minY = std::min(stamp.minY, y - margin);
                stamp.maxX = std::max(stamp.maxX, x - margin);
                stamp.maxY = std::max(stamp.maxY, y - margin);
            }
        }
    }
    return stamp;
}

void ImageCanvas::DrawEllipses(const std::vector<Rect>& rects) {
    if (!DirectPixels(m_image)) {
        Canvas::DrawEllipses(rects);
        return;
    }
    const Rect bounds = PixelBounds();
    // The ellipses painted in a row share one painter; the pixels are written with none active.
    uchar* bits = nullptr;
    const qsizetype stride = m_image.bytesPerLine();
    const bool wholeBlocks = m_ratio == std::floor(m_ratio);
    const Rect* previous = nullptr;
    const Stamp* stamp = nullptr; // the stamp of the previous size: one pen and brush for the batch
    Size stampSize{0, 0};
    for (const Rect& r : rects) {
        // Only repeats directly after one another are skipped; an equal rectangle further on is
        // drawn again.
        if (previous && r == *previous)
            continue;
        previous = &r;
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        const Stamping stamping = StampingOf(r);
        if (stamping == Stamping::None) {
            PaintEllipse(painter(), r);
            // A painter is now active, so the pointer is dropped; the next stamped ellipse ends
            // the painter and fetches it anew.
            bits = nullptr;
            continue;
        }
        if (!bits) {
            EndPainting();
            bits = m_image.bits();
        }
        // The size tells the stamping, so the stamp of the previous size is of its kind.
        if (!stamp || stampSize.width != r.width() || stampSize.height != r.height()) {
            // The pointer can be kept across the batch because the pen and brush stay the same, so
            // StampFor does not clear its maps.
            stamp = &StampFor(r.width(), r.height(), stamping == Stamping::Device);
            stampSize = {r.width(), r.height()};
        }
        if (stamping == Stamping::Device) {
            StampDevice(bits, stride, *stamp, r, bounds);
            continue;
        }
        // With both extreme corners within the bounds, every pixel of the stamp is too, and the
        // test per pixel can be left out.
        const bool inside = bounds.contains({r.left + stamp->minX, r.top + stamp->minY}) &&
                            bounds.contains({r.left + stamp->maxX, r.top + stamp->maxY});
        // Runs need blocks of equal size. At 1.5 the blocks are 1 or 2 device pixels wide, so
        // those stamps go through SetLogicalPixel.
        if (inside && wholeBlocks) {
            WriteRuns(bits, stride, *stamp, r.left, r.top, int(m_ratio));
            continue;
        }
        for (std::size_t i = 0; i < stamp->offsets.size(); ++i) {
            const int x = r.left + stamp->offsets[i].first;
            const int y = r.top + stamp->offsets[i].second;
            if (!inside && !bounds.contains({x, y}))
                continue;
            SetLogicalPixel(bits, stride, x, y, stamp->colors[i]);
        }
    }
}

void ImageCanvas::StampDevice(uchar* bits, qsizetype stride, const Stamp& stamp, const Rect& r,
                              const Rect& bounds) const {
    const int n = int(m_ratio);
    const int left = r.left * n, top = r.top * n;
    const int minX = std::max(bounds.left * n, 0), minY = std::max(bounds.top * n, 0);
    // The bounds are scaled to device pixels and cut to the real image: 101 device columns at
    // ratio 2 count as 51 logical ones, whose end 102 becomes 101.
    const int maxX = std::min(bounds.right * n, m_image.width());
    const int maxY = std::min(bounds.bottom * n, m_image.height());
    if (left + stamp.minX >= minX && left + stamp.maxX < maxX && top + stamp.minY >= minY &&
        top + stamp.maxY < maxY) {
        // The stamp's pixels are device pixels already, and left and top are scaled, so the block
        // is 1.
        WriteRuns(bits, stride, stamp, left, top, 1);
        return;
    }
    for (std::size_t i = 0; i < stamp.offsets.size(); ++i) {
        const int x = left + stamp.offsets[i].first;
        const int y = top + stamp.offsets[i].second;
        if (x >= minX && x < maxX && y >= minY && y < maxY)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = stamp.colors[i];
    }
}

void ImageCanvas::WriteRuns(uchar* bits, qsizetype stride, const Stamp& stamp, int left, int top,
                            int block) const {
    const int n = block;
    for (const Stamp::Run& run : stamp.runs) {
        // The position is scaled after adding the offset: top 10, dy 1 and block 2 fill rows 22
        // and 23.
        const int firstRow = (top + run.dy) * n;
        for (int row = firstRow; row < firstRow + n; ++row) {
            QRgb* line = reinterpret_cast<QRgb*>(bits + row * stride);
            std::fill(line + (left + run.x0) * n, line + (left + run.x1) * n, run.color);
        }
    }
}

void ImageCanvas::DrawLine(Point from, Point to) {
    if (from == to || pen().style == PenStyle::Null)
        return;
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // Such a line is a fill one pixel thick. From (5, 2) to (5, 6) it covers rows 2 to 5; drawn
    // the other way, rows 3 to 6.
    if (pen().style == PenStyle::Solid && pen().width <= 1 && (dx == 0 || dy == 0)) {
        // Straight lines pixel by pixel: the end point is left out.
        const Rect r = dx == 0
                           ? Rect{from.x, std::min(from.y, to.y + 1), from.x + 1, std::max(from.y + 1, to.y)}
                           : Rect{std::min(from.x, to.x + 1), from.y, std::max(from.x + 1, to.x), from.y + 1};
        DrawFill(r, Stock::SolidBrush(pen().color));
        return;
    }
    if (pen().style == PenStyle::Solid && pen().width <= 1) {
        // Bresenham from the start point up to, not including, the end point.
        EndPainting();
        const QRgb color = qRgb(pen().color.r, pen().color.g, pen().color.b);
        const int stepX = dx > 0 ? 1 : -1;
        const int stepY = dy > 0 ? 1 : -1;
        const int ax = std::abs(dx);
        const int ay = std::abs(dy);
        int x = from.x;
        int y = from.y;
        // The error decides which axis steps next, and both may step at once. From (0, 0) to (3,
        // 1) it starts at 2 and the pixels are (0, 0), (1, 0) and (2, 1).
        int error = ax - ay;
        const bool direct = DirectPixels(m_image);
        const Rect bounds = PixelBounds();
        uchar* bits = m_image.bits();
        const qsizetype stride = m_image.bytesPerLine();
        while (!(x == to.x && y == to.y)) {
            // Pixels out of bounds are skipped while the stepping goes on, so a clip does not
            // shift the visible part of the line.
            if (bounds.contains({x, y})) {
                if (direct)
                    SetLogicalPixel(bits, stride, x, y, color);
                else
                    m_image.setPixel(x, y, color);
            }
            const int twice = 2 * error;
            if (twice > -ay) {
                error -= ay;
                x += stepX;
            }
            if (twice < ax) {
                error += ax;
                y += stepY;
            }
        }
        return;
    }
    // Wide and dashed lines through QPainter.
    QPainter& p = painter();
    // painter() has already set the clip, so no bounds test is needed here.
    p.setPen(ToQPen(pen()));
    p.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}
