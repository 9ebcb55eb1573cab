#pragma once

#include "Canvas.h"

#include <QBrush>
#include <QColor>
#include <QPen>

class QPainter;

// A canvas over any QPainter: a printer's page, a PDF or SVG generator, a widget, an image. The drawing
// is vector drawing in the painter's coordinates, one unit a canvas pixel (a caller scales the painter
// to place a picture on a page): lines and outlines run through the centres of their pixels, fills
// cover whole pixels, text is text and bitmaps keep their best resolution.
//
// The painter must outline the canvas; its pen, brush and font are changed by the drawing.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);

    // The Qt forms of the canvas's objects, shared by every canvas that paints with QPainter.
    static QColor ToQColor(Rgb color);
    static QPen ToQPen(const Pen& pen);
    static QBrush ToQBrush(const Brush& brush);

protected:
    // For canvases that make their painter on demand.
    PainterCanvas() = default;
    virtual QPainter& painter() { return *m_painter; }

    void DrawRectangle(const Rect& r) override;
    void DrawEllipse(const Rect& r) override;
    // One pen and brush for the whole batch: an SVG or PDF states them once, not at every dot.
    void DrawEllipses(const std::vector<Rect>& rects) override;
    void DrawFill(const Rect& r, const Brush& brush) override;
    void DrawLine(Point from, Point to) override;
    void DrawText(Point topLeft, const QString& text) override;
    void DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) override;

private:
    QPainter* m_painter = nullptr;
};
