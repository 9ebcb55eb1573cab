#pragma once

#include "QuellorDoc.h"

#include <cmath>

// The exact model's flux function, the reference the traced field lines are checked against (a field
// line keeps ψ constant): ψ = Σ τ_k/(2π ε0)·(arg(z − z_k) − arg(z − z̄_k)), z̄_k = (x_k, −y_k), in V.
// Each pair's angle is taken as arg((z − z_k)·conj(z − z̄_k)) = atan2(−2·y_k·dx, dx² + (y − y_k)(y + y_k)),
// whose only cut is where that product is negative real: the segment x = x_k, |y| < y_k from the wire
// down to its image. The half-plane above the wires is free of cuts.
inline double ExactStreamFunctionAt(const CQuellorDoc& doc, double x, double y) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double dx = x - doc.m_wire[k].x;
        const double yk = doc.m_wire[k].y;
        const double angle = std::atan2(-2 * yk * dx, dx * dx + (y - yk) * (y + yk));
        sum += doc.m_tau[k + 1] * angle / (2 * doc.m_pi * doc.m_eps0);
    }
    return sum;
}
