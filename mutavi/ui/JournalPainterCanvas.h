#pragma once

#include "Canvas.h"

class QPainter;

// A canvas that draws through a QPainter onto any paint device (a PDF page, a printer) as vectors,
// with antialiasing. The journal's printout uses it; the painter must outlive the canvas.
class JournalPainterCanvas : public Canvas {
public:
    explicit JournalPainterCanvas(QPainter& painter) : m_painter(painter) {}

protected:
    void DrawRectangle(const Rect& r) override;
    void DrawEllipse(const Rect& r) override;
    void DrawFill(const Rect& r, const Brush& brush) override;
    void DrawLine(Point from, Point to) override;
    void DrawText(Point topLeft, const QString& text) override;
    void DrawBitmap(const Rect& destination, const QImage& bitmap, const Rect& source) override;

private:
    void UseSelected();

    QPainter& m_painter;
};
