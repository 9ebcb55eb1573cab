#pragma once

#include "Canvas.h"

// A drawing step's own objects for the length of a scope: on construction it keeps the canvas's pen,
// brush, font, text and background colours, background mode and clip rectangle (Canvas::State), and
// selects them all back when the scope ends, whichever way it is left. The current position is not
// kept: MoveTo is part of the drawing itself. Guards nest; each gives back what it found.
//
//     const CanvasStateGuard keep(dc);
//     dc.SelectPen(red);
//     dc.SelectBrush(redBrush);
//     dc.Ellipse(r);
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(Canvas& canvas) : m_canvas(canvas), m_saved(canvas.state()) {}
    ~CanvasStateGuard() { m_canvas.SetState(m_saved); }

    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    Canvas& m_canvas;
    const Canvas::State m_saved;
};
