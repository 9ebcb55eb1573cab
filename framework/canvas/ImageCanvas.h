#pragma once

#include "Canvas.h"

#include <QPainter>

#include <map>
#include <memory>
#include <utility>

// A canvas that draws onto a QImage (normally QImage::Format_RGB32) with QPainter, without antialiasing.
// The image must outlive the canvas. Many small ellipses of one pen and brush are stamped straight into
// the pixels.
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(QImage& image);
    ~ImageCanvas() override;

    QImage& image() { return m_image; }

protected:
    void DrawRectangle(const Rect& r) override;
    void DrawEllipse(const Rect& r) override;
    void DrawEllipses(const std::vector<Rect>& rects) override;
    void DrawFill(const Rect& r, const Brush& brush) override;
    void DrawLine(Point from, Point to) override;
    void DrawText(Point topLeft, const QString& text) override;
    void DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) override;

private:
    static constexpr int kStampLimit = 32; // px, largest ellipse drawn from a stamp

    // One ellipse's pixels relative to its rectangle's top-left corner.
    struct Stamp {
        std::vector<std::pair<int, int>> offsets; // (dx, dy)
        std::vector<QRgb> colors;
        int minX = 0, minY = 0, maxX = 0, maxY = 0; // bounds of the offsets
    };

    QPainter& painter();
    void EndPainting();
    void PaintEllipse(QPainter& painter, const Rect& r) const;
    const Stamp& StampFor(int width, int height);

    QImage& m_image;
    std::unique_ptr<QPainter> m_painter;
    // Stamps for the pen and brush they were made with.
    Pen m_stampPen;
    Brush m_stampBrush;
    std::map<std::pair<int, int>, Stamp> m_stamps;
};
