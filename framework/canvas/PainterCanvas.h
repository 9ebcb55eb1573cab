#pragma once

#include "Canvas.h"
#include "PainterStateGuard.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>

#include <optional>

class QPainter;

// A canvas over any QPainter: a printer's page, a PDF or SVG generator, a widget, an image. The drawing
// is vector drawing in the painter's coordinates, one unit a canvas pixel (a caller scales the painter
// to place a picture on a page): lines and outlines run through the centres of their pixels, fills
// cover whole pixels, text is text and bitmaps keep their best resolution.
//
// The painter must outlive the canvas; its pen, brush and font are changed by the drawing. A clip
// rectangle is set within a saved painter state that the canvas restores when it ends, so the canvas
// must end before the caller restores a state it saved earlier.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);
    // A canvas of SIZE pixels placed on the painter: its pixel (x, y) from ORIGIN + SCALE · (x, y) in the
    // painter's coordinates, nothing drawn outside its SIZE (within any clip the painter came with). The
    // painter's own state is given back when the canvas ends: one canvas per picture on a page. Placed
    // canvases on one painter nest: one made while another lives is placed in that one's pixels, and
    // ends first.
    PainterCanvas(QPainter& painter, QPointF origin, qreal scale, Size size);
    ~PainterCanvas() override;

    // The Qt forms of the canvas's objects, shared by every canvas that paints with QPainter.
    static QColor ToQColor(Rgb color);
    static QPen ToQPen(const Pen& pen);
    static QBrush ToQBrush(const Brush& brush);

protected:
    // For canvases that make their painter on demand.
    PainterCanvas() = default;
    // The painter to draw with, clipped to the canvas's clip rectangle (within any clip it came with).
    QPainter& painter();
    // The painter itself; a canvas that makes its own ends it through EndPainter.
    virtual QPainter& RawPainter() { return *m_painter; }
    // Before a canvas's own painter ends: its clip state is given up with it.
    void EndPainter();
    // Device pixels per canvas pixel that bitmaps are chosen for: a page gets the largest variant, so
    // that it shows a bitmap as sharp as it can.
    virtual qreal BitmapRatio() const { return 4; }

    void DrawRectangle(const Rect& r) override;
    void DrawEllipse(const Rect& r) override;
    // One pen and brush for the whole batch: an SVG or PDF states them once, not at every dot.
    void DrawEllipses(const std::vector<Rect>& rects) override;
    void DrawFill(const Rect& r, const Brush& brush) override;
    void DrawLine(Point from, Point to) override;
    void DrawText(Point topLeft, const QString& text) override;
    void DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) override;
    void DrawDocument(const Rect& destination, QTextDocument& document, Point source) override;

private:
    // A batch of equal round dots of one colour as one layer of the page; false when it is not one.
    bool DrawDotLayer(QPainter& p, const std::vector<Rect>& rects);
    static QImage DotLayerImage(const std::vector<Point>& corners, int side, qreal diameter,
                                const QColor& color);

    static constexpr int kDotLayerResolution = 2;           // image pixels per canvas pixel
    static constexpr qint64 kDotLayerPixelLimit = 64 << 20; // image pixels at most, else vectors

    QPainter* m_painter = nullptr;
    std::optional<PainterStateGuard> m_placement; // the painter's state before the placement, if placed
    std::optional<PainterStateGuard> m_clipState; // the painter's state from before the clip, if one is set
    std::optional<Rect> m_painterClip;            // the clip rectangle the painter has
};
