#pragma once

#include "PainterCanvas.h"

#include <QPainter>

#include <map>
#include <memory>
#include <optional>
#include <utility>

// A canvas that draws onto a QImage (normally QImage::Format_RGB32) with QPainter, without antialiasing.
// The image must outlive the canvas. Many small ellipses of one pen and brush are stamped straight into
// the pixels.
//
// Coordinates are logical pixels. An image with a device pixel ratio r above 1 holds r × r device pixels
// per logical pixel: text, wide lines and bitmaps are drawn at the device resolution (a bitmap with a
// registered high-resolution variant is drawn from that), while a logical pixel written directly (a
// dot, a thin line's pixel) covers its whole block of device pixels, so a 1 × picture reappears at its
// scaled place. Fills, rectangles and text are the painter canvas's.
class ImageCanvas : public PainterCanvas {
public:
    explicit ImageCanvas(QImage& image);
    ~ImageCanvas() override;

    QImage& image() { return m_image; }

protected:
    QPainter& RawPainter() override;
    void DrawEllipse(const Rect& r) override;
    void DrawEllipses(const std::vector<Rect>& rects) override;
    void DrawLine(Point from, Point to) override;
    qreal BitmapRatio() const override { return m_ratio; }

private:
    static constexpr int kStampLimit = 32; // px, largest ellipse drawn from a stamp
    static constexpr int kDotLimit = 4;    // px, largest ellipse stamped by logical pixels at a ratio above 1

    // One ellipse's pixels relative to its rectangle's top-left corner, also as runs of one colour
    // along its rows, which a stamp wholly inside the image is written as: logical pixels, or device
    // pixels for a stamp painted at the image's whole-number ratio.
    struct Stamp {
        struct Run {
            int dy = 0, x0 = 0, x1 = 0; // row dy, columns [x0, x1)
            QRgb color = 0;
        };
        std::vector<std::pair<int, int>> offsets; // (dx, dy)
        std::vector<QRgb> colors;
        std::vector<Run> runs;
        int minX = 0, minY = 0, maxX = 0, maxY = 0; // bounds of the offsets
    };

    // The logical pixels that may be written: the image within the clip rectangle.
    Rect PixelBounds() const;
    void EndPainting();
    void PaintEllipse(QPainter& painter, const Rect& r) const;
    const Stamp& StampFor(int width, int height, bool device);
    enum class Stamping { None, Logical, Device };
    Stamping StampingOf(const Rect& r) const;
    bool Stamped(const Rect& r) const { return StampingOf(r) != Stamping::None; }
    // A device stamp at the rectangle's device corner, within the logical bounds' device pixels.
    void StampDevice(uchar* bits, qsizetype stride, const Stamp& stamp, const Rect& r,
                     const Rect& bounds) const;
    // Device pixels of the logical column or row v: [DeviceEdge(v), DeviceEdge(v + 1)).
    int DeviceEdge(int v) const;
    void SetLogicalPixel(uchar* bits, qsizetype stride, int x, int y, QRgb color);
    // The stamp's runs at (left, top), wholly inside the image, each of its pixels a block × block square
    // of device pixels (the whole number of device pixels per logical pixel, or 1 for a device stamp).
    void WriteRuns(uchar* bits, qsizetype stride, const Stamp& stamp, int left, int top, int block) const;

    QImage& m_image;
    const qreal m_ratio; // device pixels per logical pixel
    const int m_logicalWidth, m_logicalHeight;
    std::unique_ptr<QPainter> m_painter;
    // Stamps for the pen and brush they were made with.
    Pen m_stampPen;
    Brush m_stampBrush;
    std::map<std::pair<int, int>, Stamp> m_stamps, m_deviceStamps;
};
