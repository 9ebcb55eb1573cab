#pragma once

#include <QPainter>

// A QPainter's state (pen, brush, font, transform, clip) saved for the length of a scope and restored
// when the scope ends, whichever way it is left: every save has its restore, so that the painter never
// ends with a saved state left over nor restores one it did not save. Guards nest. The painter must be
// active for the guard's whole life.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& painter) : m_painter(painter) { m_painter.save(); }
    ~PainterStateGuard() { m_painter.restore(); }

    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& m_painter;
};
