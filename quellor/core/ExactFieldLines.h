#pragma once

#include "PlotMapping.h"

#include <vector>

class CQuellorDoc;

// The exact model's field lines, traced along the field of the wires and their images rather than
// drawn as levels of a flux function (which is many-valued around each wire). From every wire in the
// work field n_k = round(8·|τ_k| / max|τ|) lines start at equal angles θ_i = 2π·i/n_k on its surface
// (the strongest wire gets the course picture's eight), each integrated by an adaptive Runge–Kutta
// step (Dormand–Prince 5(4)) no longer than one pixel until it reaches a wire's surface, the ground
// (y = 0) or the edge of the work field. A wire whose flux leaves it (τ > 0) sends its lines along E;
// one whose flux enters it (τ < 0) traces them back against E, and keeps only those that do not end on
// a wire already sending lines, so that each line is drawn once.
class ExactFieldLines {
public:
    static constexpr int kStrongestWireLines = 8;

    enum class End { Wire, Ground, Edge, Unfinished };
    struct Position {
        double x = 0; // m
        double y = 0; // m, up
    };
    struct Line {
        int seedWire = 0;       // 0..2, the wire on whose surface the line starts
        bool alongField = true; // traced along E (from a source) or against it (back from a sink)
        End end = End::Unfinished;
        int endWire = -1;             // the wire reached, with End::Wire
        std::vector<Position> points; // from the seed on the surface to the end, at most a pixel apart
    };

    // How many lines start on wire k (0..2): none for a wire outside the work field.
    static int LineCount(const CQuellorDoc& doc, const WorkField& field, int wire);
    // The lines of the work field of the mapping, a step at most one pixel of its square.
    static std::vector<Line> Trace(const CQuellorDoc& doc, const PlotMapping& mapping);
    // The field at (x, y) outside the conductors, V/m, y up: E = Σ τ_k/(2π ε0)·((p − w_k)/r_k² −
    // (p − w̄_k)/R_k²), w̄_k the image of wire k.
    static Position FieldAt(const CQuellorDoc& doc, double x, double y);
    // The lines as the picture's dots: each point's pixel (truncated, as the scans' dots), line after
    // line, a repeat of the previous dot's pixel left out.
    static std::vector<Point> Dots(const std::vector<Line>& lines, const PlotMapping& mapping);
};
