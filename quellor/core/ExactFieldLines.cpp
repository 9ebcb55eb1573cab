/*
 * Traces field lines from the surfaces of the wires through the field of the three line charges
 * and their images in the ground. Trace spreads seeds round each wire and hands them to TraceOne,
 * which steps with DormandPrince and asks FirstHit whether each accepted step reaches a conductor
 * or the edge of the work field. Dots then turns the traced points into pixels. Positions and
 * steps are in metres, while the step limits are set in pixels and scaled by the size of one
 * pixel.
 */
#include "ExactFieldLines.h"

#include "QuellorDoc.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Position = ExactFieldLines::Position;
using End = ExactFieldLines::End;

// Dormand–Prince 5(4): the stages' nodes' weights a, the fifth-order weights b and b − b* of the
// embedded fourth-order error estimate (J. R. Dormand, P. J. Prince, J. Comput. Appl. Math. 6, 1980).
constexpr double kA[7][6] = {{},
                             {1.0 / 5},
                             {3.0 / 40, 9.0 / 40},
                             {44.0 / 45, -56.0 / 15, 32.0 / 9},
                             {19372.0 / 6561, -25360.0 / 2187, 64448.0 / 6561, -212.0 / 729},
                             {9017.0 / 3168, -355.0 / 33, 46732.0 / 5247, 49.0 / 176, -5103.0 / 18656},
                             {35.0 / 384, 0, 500.0 / 1113, 125.0 / 192, -2187.0 / 6784, 11.0 / 84}};
// These weights equal the last row of kA, so the seventh stage is taken at the new point itself;
// it has weight 0 here and serves only the error estimate.
constexpr double kB[7] = {35.0 / 384, 0, 500.0 / 1113, 125.0 / 192, -2187.0 / 6784, 11.0 / 84, 0};
constexpr double kError[7] = {35.0 / 384 - 5179.0 / 57600,
                              0,
                              500.0 / 1113 - 7571.0 / 16695,
                              125.0 / 192 - 393.0 / 640,
                              -2187.0 / 6784 + 92097.0 / 339200,
                              11.0 / 84 - 187.0 / 2100,
                              -1.0 / 40};

constexpr double kTolerance = 1e-6;       // per step, in pixels
constexpr double kSmallestStep = 1e-6;    // pixels
// Counts accepted steps: a square of 400 × 400 pixels allows 50 · 800 = 40000.
constexpr int kStepsPerPixelOfSides = 50; // a line is at most this many times the square's sides long

struct Bounds {
    double x0, x1, y0, y1;
    bool Contains(Position p) const { return x0 <= p.x && p.x <= x1 && y0 <= p.y && p.y <= y1; }
};

// The work field may run backwards on either axis; sorting its ends here lets Contains and
// FirstHit rely on x0 ≤ x1 and y0 ≤ y1.
Bounds BoundsOf(const WorkField& f) {
    return {std::min(f.xMin, f.xMax), std::max(f.xMin, f.xMax), std::min(f.yMin, f.yMax),
            std::max(f.yMin, f.yMax)};
}

// The unit direction of the line, sign · E / |E|; nothing where the field vanishes or is not finite.
std::optional<Position> Direction(const CQuellorDoc& doc, Position p, double sign) {
    const Position e = ExactFieldLines::FieldAt(doc, p.x, p.y);
    const double length = std::hypot(e.x, e.y);
    if (!(length > 0) || !std::isfinite(length))
        return std::nullopt;
    // Dividing by the length makes the step h a distance along the line, whatever the field
    // strength.
    return Position{sign * e.x / length, sign * e.y / length};
}

struct Step {
    Position to;
    double error = 0; // m
};

// Makes one trial step of length h and leaves accepting it to the caller. If one of the seven
// stages falls where there is no direction, the whole step is given up.
std::optional<Step> DormandPrince(const CQuellorDoc& doc, Position p, double sign, double h) {
    Position k[7];
    for (int s = 0; s < 7; ++s) {
        Position q = p;
        for (int j = 0; j < s; ++j) {
            q.x += h * kA[s][j] * k[j].x;
            q.y += h * kA[s][j] * k[j].y;
        }
        const auto d = Direction(doc, q, sign);
        if (!d)
            return std::nullopt;
        k[s] = *d;
    }
    Step step{p};
    Position error;
    for (int s = 0; s < 7; ++s) {
        step.to.x += h * kB[s] * k[s].x;
        step.to.y += h * kB[s] * k[s].y;
        error.x += h * kError[s] * k[s].x;
        error.y += h * kError[s] * k[s].y;
    }
    step.error = std::hypot(error.x, error.y);
    return step;
}

struct Hit {
    // The start value 2 lies beyond the segment, so the first valid hit replaces it and a value
    // above 1 at the end means that nothing was reached.
    double t = 2; // along the segment, 0..1
    End end = End::Unfinished;
    int wire = -1;
};

// The first conductor or edge that the segment from p to q reaches, if any.
std::optional<Hit> FirstHit(const CQuellorDoc& doc, const Bounds& bounds, Position p, Position q) {
    Hit hit;
    // The strict comparison lets the earlier call win a tie. Ground is tried first, so where the
    // work field begins at y = 0 the line ends on the ground and not at the edge. From p.y = 0.2
    // to q.y = -0.3 the hit is at t = 0.2 / 0.5 = 0.4.
    auto take = [&](double t, End end, int wire) {
        if (t >= 0 && t <= 1 && t < hit.t)
            hit = {t, end, wire};
    };
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (q.y < 0)
        take(p.y / (p.y - q.y), End::Ground, -1);
    // p lies within the bounds, so q beyond an edge means that the divisor is not zero; the same
    // holds for the other three edges.
    if (q.x < bounds.x0)
        take((bounds.x0 - p.x) / dx, End::Edge, -1);
    if (q.x > bounds.x1)
        take((bounds.x1 - p.x) / dx, End::Edge, -1);
    if (q.y < bounds.y0)
        take((bounds.y0 - p.y) / dy, End::Edge, -1);
    if (q.y > bounds.y1)
        take((bounds.y1 - p.y) / dy, End::Edge, -1);
    // |p + t·d − w|² = r²: a·t² + b·t + c = 0; a point on a surface moving outward reaches nothing.
    const double r = doc.m_wireRadius;
    for (int k = 0; k < 3; ++k) {
        const double ox = p.x - doc.m_wire[k].x, oy = p.y - doc.m_wire[k].y;
        const double a = dx * dx + dy * dy;
        const double b = 2 * (dx * ox + dy * oy);
        const double c = ox * ox + oy * oy - r * r;
        // Here p is on or inside the surface, as a seed can be. The sign of b tells whether the
        // segment heads inward, which ends the line at once, or outward, which lets a seed leave
        // its own wire.
        if (c <= 0) {
            if (b < 0)
                take(0, End::Wire, k);
            continue;
        }
        const double discriminant = b * b - 4 * a * c;
        // The smaller root is the entry into the circle. From 3r away, heading straight at the
        // centre with a segment of 4r, a = 16r², b = −24r², c = 8r² and t = (24 − 8) / 32 = 0.5,
        // which is on the surface.
        if (discriminant >= 0 && a > 0)
            take((-b - std::sqrt(discriminant)) / (2 * a), End::Wire, k);
    }
    if (hit.t > 1)
        return std::nullopt;
    return hit;
}

// One line from seed, along the field (sign +1) or against it (−1), steps of at most one pixel.
ExactFieldLines::Line TraceOne(const CQuellorDoc& doc, const Bounds& bounds, double pixel, int maxSteps,
                               int wire, Position seed, double sign) {
    ExactFieldLines::Line line;
    line.seedWire = wire;
    line.alongField = sign > 0;
    line.points.push_back(seed);
    Position p = seed;
    double h = pixel;
    // Rejected tries do not count. They still come to an end, since each one shortens h to at most
    // 0.9 of itself until the smallest step, which is accepted whatever its error.
    for (int steps = 0; steps < maxSteps;) {
        const auto step = DormandPrince(doc, p, sign, h);
        if (!step)
            return line; // a point without a field: unfinished
        if (step->error > kTolerance * pixel && h > kSmallestStep * pixel) {
            // The error estimate shrinks with about the fifth power of h, hence the exponent 0.2.
            // An error 32 times the tolerance gives 0.9 · 0.5 = 0.45 of the step; the floor of 0.2
            // limits a single cut.
            h = std::max(kSmallestStep * pixel,
                         h * std::max(0.2, 0.9 * std::pow(kTolerance * pixel / step->error, 0.2)));
            continue;
        }
        ++steps;
        // Tested before p moves on, so the next step always starts inside the bounds; the last
        // point is put on the surface or edge by interpolating along the straight segment.
        if (const auto hit = FirstHit(doc, bounds, p, step->to)) {
            line.points.push_back({p.x + hit->t * (step->to.x - p.x), p.y + hit->t * (step->to.y - p.y)});
            line.end = hit->end;
            line.endWire = hit->wire;
            return line;
        }
        p = step->to;
        line.points.push_back(p);
        // A zero error would divide by zero, so it takes the largest growth directly. The cap of
        // one pixel below keeps the points dense enough to be drawn as dots.
        const double growth = step->error > 0 ? 0.9 * std::pow(kTolerance * pixel / step->error, 0.2) : 5.0;
        h = std::min(pixel, h * std::clamp(growth, 0.2, 5.0));
    }
    return line;
}

bool InField(const Bounds& bounds, const CQuellorDoc::Wire& wire) {
    return bounds.Contains({wire.x, wire.y});
}

} // namespace

// Sums over each wire the field of its charge and of an opposite charge at the mirrored height −y.
// On the ground, y = 0, both distances are equal, so the x parts cancel and the field is vertical.
// The charge of wire k is m_tau[k + 1]. At a wire centre the result is not finite, which Direction
// turns into no direction.
Position ExactFieldLines::FieldAt(const CQuellorDoc& doc, double x, double y) {
    Position e;
    for (int k = 0; k < 3; ++k) {
        const double c = doc.m_tau[k + 1] / (2 * doc.m_pi * doc.m_eps0);
        const double dx = x - doc.m_wire[k].x;
        const double dy = y - doc.m_wire[k].y, dyImage = y + doc.m_wire[k].y;
        const double r2 = dx * dx + dy * dy, R2 = dx * dx + dyImage * dyImage;
        e.x += c * (dx / r2 - dx / R2);
        e.y += c * (dy / r2 - dyImage / R2);
    }
    return e;
}

// Shares out lines in proportion to |tau|, measured against the strongest wire whose centre is in
// the work field. A wire with half that charge gets half of kStrongestWireLines, rounded; a very
// weak one can round to 0. A wire outside the field gets none and does not affect the others.
int ExactFieldLines::LineCount(const CQuellorDoc& doc, const WorkField& field, int wire) {
    const Bounds bounds = BoundsOf(field);
    double strongest = 0;
    for (int k = 0; k < 3; ++k)
        if (InField(bounds, doc.m_wire[k]))
            strongest = std::max(strongest, std::fabs(doc.m_tau[k + 1]));
    if (!InField(bounds, doc.m_wire[wire]) || !(strongest > 0) || !std::isfinite(strongest))
        return 0;
    return int(std::lround(kStrongestWireLines * std::fabs(doc.m_tau[wire + 1]) / strongest));
}

std::vector<ExactFieldLines::Line> ExactFieldLines::Trace(const CQuellorDoc& doc,
                                                          const PlotMapping& mapping) {
    std::vector<Line> lines;
    const Rect& square = mapping.Square();
    if (!mapping.IsUsable() || square.width() <= 0 || square.height() <= 0)
        return lines;
    const Bounds bounds = BoundsOf(mapping.Field());
    // Where the two axes differ in scale the finer one counts, so a step of one pixel is not
    // longer than a pixel on either axis.
    const double pixel =
        std::min((bounds.x1 - bounds.x0) / square.width(), (bounds.y1 - bounds.y0) / square.height());
    const int maxSteps = kStepsPerPixelOfSides * (square.width() + square.height());
    int counts[3];
    // All counts are needed before the first line is traced, because the test for a line's source
    // looks up the count of another wire.
    for (int k = 0; k < 3; ++k)
        counts[k] = LineCount(doc, mapping.Field(), k);
    for (int k = 0; k < 3; ++k) {
        // Lines are followed along the field from a positive wire and against it from a negative
        // one, so that both normally lead away from the surface.
        const double sign = doc.m_tau[k + 1] > 0 ? 1 : -1;
        const CQuellorDoc::Wire& wire = doc.m_wire[k];
        for (int i = 0; i < counts[k]; ++i) {
            const double theta = 2 * M_PI * i / counts[k];
            const Position normal{std::cos(theta), std::sin(theta)};
            const Position seed{wire.x + doc.m_wireRadius * normal.x, wire.y + doc.m_wireRadius * normal.y};
            const auto d = Direction(doc, seed, sign);
            // Where a weak wire's surface takes flux in against its charge, no line of its leaves it.
            if (!bounds.Contains(seed) || !d || d->x * normal.x + d->y * normal.y <= 0)
                continue;
            Line line = TraceOne(doc, bounds, pixel, maxSteps, k, seed, sign);
            // A line traced back from a negative wire to a positive one that seeds lines of its
            // own is dropped, as that wire already draws its share. If the positive wire has no
            // lines, for instance because it lies outside the work field, the line is kept. The
            // End::Wire test must come first, since endWire is −1 for other ends and would index
            // before the arrays.
            const bool drawnFromItsSource = !line.alongField && line.end == End::Wire &&
                                            doc.m_tau[line.endWire + 1] > 0 && counts[line.endWire] > 0;
            if (!drawnFromItsSource)
                lines.push_back(std::move(line));
        }
    }
    return lines;
}

// Only a repeat of the dot just before is left out, also from one line to the next; a pixel
// crossed again later appears again. Points for which PixelOf gives no pixel are skipped.
std::vector<Point> ExactFieldLines::Dots(const std::vector<Line>& lines, const PlotMapping& mapping) {
    std::vector<Point> dots;
    for (const Line& line : lines)
        for (const Position& p : line.points) {
            const auto pixel = mapping.PixelOf(float(p.x), float(p.y), PlotMapping::Rounding::Truncate);
            if (pixel && (dots.empty() || dots.back() != *pixel))
                dots.push_back(*pixel);
        }
    return dots;
}
