// The exact model's field lines, traced along E: every line runs from a conductor to a conductor, the
// ground or the work field's edge without a gap, starts at equal angles, follows the field (the flux function
// stays constant along it), starts in proportion to its wire's charge; and the exact model's extremes on the
// circles of 20 wire radii against a dense search.
#include "ExactFieldLines.h"
#include "ExactStreamFunction.h"
#include "QuellorDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr Rect kSquare{0, 0, 900, 900};

struct Study {
    const char* name;
    float wire[3][2];
    double potential[3];
    float radius;
    float field[4];            // xMin, xMax, yMin, yMax
    bool balanceWire3 = false; // wire 3's potential chosen so that it is nearly uncharged
};

const Study kStudies[] = {
    {"default", {{2, 4}, {8, 4}, {8000, 4000}}, {2500, -2500, 0}, 0.02f, {0, 10, 0, 10}},
    {"ground in field", {{2, 4}, {8, 4}, {5, 7}}, {2500, -2500, 800}, 0.02f, {0, 10, -3, 10}},
    {"one weak wire", {{3, 5}, {7, 3}, {5, 8}}, {3000, -2000, 1000}, 0.03f, {0, 10, 0, 10}},
    {"both signs", {{1.5f, 3}, {5, 6.5f}, {8.25f, 2}}, {1000, -400, 250}, 0.05f, {0, 10, 0, 10}},
    {"all negative", {{2, 3}, {5, 6}, {8, 3}}, {-1500, -2000, -800}, 0.03f, {0, 10, -2, 10}},
    {"all positive", {{2, 4}, {8, 4}, {5, 2}}, {2000, 1500, 1000}, 0.02f, {0, 10, 0, 10}},
    {"nearly uncharged", {{2, 4}, {8, 5}, {5, 4.5f}}, {2500, -1500, 0}, 0.02f, {0, 10, 0, 10}, true},
    {"low wires", {{3, 0.6f}, {5, 1.2f}, {7, 0.4f}}, {-300, 800, 500}, 0.1f, {0, 10, -4, 6}},
};

CQuellorDoc DocOf(const Study& s) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    for (int k = 0; k < 3; ++k) {
        doc.m_wire[k] = {s.wire[k][0], s.wire[k][1]};
        doc.m_wirePotential[k] = s.potential[k];
    }
    doc.m_wireRadius = s.radius;
    doc.ApplyWorkField({s.field[0], s.field[1], s.field[2], s.field[3]});
    doc.ComputeCoefficients();
    if (s.balanceWire3) { // τ3 = β31·U1 + β32·U2 + β33·U3 = 0, up to a trace of rounding
        doc.m_wirePotential[2] =
            -(doc.m_betta[3][1] * doc.m_wirePotential[0] + doc.m_betta[3][2] * doc.m_wirePotential[1]) /
            doc.m_betta[3][3];
        doc.ComputeCoefficients();
    }
    doc.ComputePotentialLevels();
    return doc;
}

double StrongestCharge(const CQuellorDoc& doc, const WorkField& f) {
    double strongest = 0;
    for (int k = 0; k < 3; ++k)
        if (doc.m_wire[k].x >= f.xMin && doc.m_wire[k].x <= f.xMax && doc.m_wire[k].y >= f.yMin &&
            doc.m_wire[k].y <= f.yMax)
            strongest = std::max(strongest, std::fabs(doc.m_tau[k + 1]));
    return strongest;
}

// The physical field (y up) from the course's per-charge components: ChargeFieldY counts downward.
void FieldOf(const CQuellorDoc& doc, double x, double y, double& ex, double& ey) {
    ex = ey = 0;
    for (int k = 0; k < 3; ++k) {
        const double xq = doc.m_wire[k].x, yq = doc.m_wire[k].y, tau = doc.m_tau[k + 1];
        ex += doc.ChargeFieldX(x, y, xq, yq, tau) + doc.ChargeFieldX(x, y, xq, -yq, -tau);
        ey -= doc.ChargeFieldY(x, y, xq, yq, tau) + doc.ChargeFieldY(x, y, xq, -yq, -tau);
    }
}

double DistanceToWire(const CQuellorDoc& doc, int k, const ExactFieldLines::Position& p) {
    return std::hypot(p.x - doc.m_wire[k].x, p.y - doc.m_wire[k].y);
}

TEST(ExactFieldLines, EveryLineRunsUnbrokenFromConductorToConductorGroundOrEdge) {
    using End = ExactFieldLines::End;
    for (const Study& s : kStudies) {
        const CQuellorDoc doc = DocOf(s);
        const WorkField f = doc.GetWorkField();
        const PlotMapping mapping(kSquare, f);
        const double pixel =
            std::min((f.xMax - f.xMin) / kSquare.width(), (f.yMax - f.yMin) / kSquare.height());
        const double r = doc.m_wireRadius, eps = 1e-9;
        const std::vector<ExactFieldLines::Line> lines = ExactFieldLines::Trace(doc, mapping);
        ASSERT_FALSE(lines.empty()) << s.name;
        for (const auto& line : lines) {
            ASSERT_GE(line.points.size(), 2u) << s.name;
            EXPECT_NEAR(DistanceToWire(doc, line.seedWire, line.points.front()), r, eps) << s.name;
            const auto& last = line.points.back();
            switch (line.end) {
            case End::Wire:
                EXPECT_NEAR(DistanceToWire(doc, line.endWire, last), r, eps) << s.name;
                EXPECT_NE(line.endWire, line.seedWire) << s.name;
                break;
            case End::Ground:
                EXPECT_NEAR(last.y, 0, eps) << s.name;
                break;
            case End::Edge:
                EXPECT_TRUE(std::fabs(last.x - f.xMin) < eps || std::fabs(last.x - f.xMax) < eps ||
                            std::fabs(last.y - f.yMin) < eps || std::fabs(last.y - f.yMax) < eps)
                    << s.name << ": " << last.x << ", " << last.y;
                break;
            case End::Unfinished:
                ADD_FAILURE() << s.name << ": a line ends in mid-air at " << last.x << ", " << last.y;
            }
            for (std::size_t i = 0; i < line.points.size(); ++i) {
                const auto& p = line.points[i];
                EXPECT_TRUE(p.y >= -eps && p.x >= f.xMin - eps && p.x <= f.xMax + eps &&
                            p.y >= f.yMin - eps && p.y <= f.yMax + eps)
                    << s.name << ": " << p.x << ", " << p.y;
                for (int k = 0; k < 3; ++k)
                    ASSERT_GE(DistanceToWire(doc, k, p), r - eps) << s.name << " inside wire " << k + 1;
                if (i > 0) {
                    ASSERT_LE(std::hypot(p.x - line.points[i - 1].x, p.y - line.points[i - 1].y),
                              pixel * (1 + 1e-9))
                        << s.name;
                }
            }
            // Drawn as dots, each follows the previous one in a neighbouring pixel.
            const std::vector<Point> dots = ExactFieldLines::Dots({line}, mapping);
            for (std::size_t i = 1; i < dots.size(); ++i)
                ASSERT_LE(std::max(std::abs(dots[i].x - dots[i - 1].x), std::abs(dots[i].y - dots[i - 1].y)),
                          1)
                    << s.name;
        }
    }
}

TEST(ExactFieldLines, LinesFollowTheFieldAndKeepTheirFlux) {
    for (const Study& s : kStudies) {
        const CQuellorDoc doc = DocOf(s);
        const PlotMapping mapping(kSquare, doc.GetWorkField());
        // Flux between two neighbouring lines of the strongest wire, V: τ_max/ε0/8.
        const double tube = StrongestCharge(doc, doc.GetWorkField()) / doc.m_eps0 / 8;
        double worstAngle = 0, worstDrift = 0;
        for (const auto& line : ExactFieldLines::Trace(doc, mapping)) {
            const double sign = line.alongField ? 1 : -1;
            const double start = ExactStreamFunctionAt(doc, line.points.front().x, line.points.front().y);
            double cuts = 0; // ψ's jumps of ±τ_k/ε0 where the line crosses a wire's cut below it
            for (std::size_t i = 1; i + 1 < line.points.size(); ++i) {
                const auto &a = line.points[i - 1], &p = line.points[i], &b = line.points[i + 1];
                double ex, ey;
                FieldOf(doc, p.x, p.y, ex, ey);
                const double cx = sign * (b.x - a.x), cy = sign * (b.y - a.y);
                const double cosine = (cx * ex + cy * ey) / (std::hypot(cx, cy) * std::hypot(ex, ey));
                worstAngle = std::max(worstAngle, std::acos(std::min(1.0, cosine)) * 180 / M_PI);
                // The nearest of the jumps ±τ_k/ε0, when the step is one.
                const double step =
                    ExactStreamFunctionAt(doc, p.x, p.y) - ExactStreamFunctionAt(doc, a.x, a.y);
                double nearest = 0;
                for (int k = 1; k <= 3; ++k)
                    for (double jump : {doc.m_tau[k] / doc.m_eps0, -doc.m_tau[k] / doc.m_eps0})
                        if (std::fabs(step - jump) < std::fabs(step - nearest))
                            nearest = jump;
                cuts += nearest;
            }
            const auto& end = line.points[line.points.size() - 2];
            worstDrift =
                std::max(worstDrift, std::fabs(ExactStreamFunctionAt(doc, end.x, end.y) - cuts - start));
        }
        EXPECT_LT(worstAngle, 1.0) << s.name;
        EXPECT_LT(worstDrift, 0.01 * tube) << s.name;
    }
}

TEST(ExactFieldLines, WiresSendLinesInProportionToTheirCharge) {
    for (const Study& s : kStudies) {
        const CQuellorDoc doc = DocOf(s);
        const WorkField f = doc.GetWorkField();
        const double strongest = StrongestCharge(doc, f);
        const auto lines = ExactFieldLines::Trace(doc, PlotMapping(kSquare, f));
        for (int k = 0; k < 3; ++k) {
            const bool inField = doc.m_wire[k].x >= f.xMin && doc.m_wire[k].x <= f.xMax &&
                                 doc.m_wire[k].y >= f.yMin && doc.m_wire[k].y <= f.yMax;
            const int expected = inField ? int(std::lround(8 * std::fabs(doc.m_tau[k + 1]) / strongest)) : 0;
            EXPECT_EQ(ExactFieldLines::LineCount(doc, f, k), expected) << s.name << " wire " << k + 1;
            // A source sends all its lines; a sink receives about as many (from the sources, the
            // ground and the edges).
            int sent = 0, met = 0;
            for (const auto& line : lines) {
                sent += line.seedWire == k;
                met += line.seedWire == k || (line.end == ExactFieldLines::End::Wire && line.endWire == k);
            }
            if (doc.m_tau[k + 1] > 0) {
                EXPECT_EQ(sent, expected) << s.name << " wire " << k + 1;
            } else {
                EXPECT_LE(std::abs(met - expected), std::max(1, expected / 4)) << s.name << " wire " << k + 1;
            }
        }
    }
    // The default line: ±2500 V give equal and opposite charges, and the far wire is outside the field.
    const CQuellorDoc doc = DocOf(kStudies[0]);
    EXPECT_EQ(ExactFieldLines::LineCount(doc, doc.GetWorkField(), 0), 8);
    EXPECT_EQ(ExactFieldLines::LineCount(doc, doc.GetWorkField(), 1), 8);
    EXPECT_EQ(ExactFieldLines::LineCount(doc, doc.GetWorkField(), 2), 0);
    // The nearly uncharged wire starts none, and no line passes through it.
    const CQuellorDoc weak = DocOf(kStudies[6]);
    EXPECT_LT(std::fabs(weak.m_tau[3]), 1e-6 * std::fabs(weak.m_tau[1]));
    EXPECT_EQ(ExactFieldLines::LineCount(weak, weak.GetWorkField(), 2), 0);
}

// Lines start at equal angles from the +x direction, θ_i = 2π·i/n_k: the default line's first wire, a
// source on its own, sends its eight from (x + r, y), (x + r/√2, y + r/√2), (x, y + r), … in turn.
TEST(ExactFieldLines, LinesStartAtEqualAnglesFromTheRight) {
    const CQuellorDoc doc = DocOf(kStudies[0]);
    const auto lines = ExactFieldLines::Trace(doc, PlotMapping(kSquare, doc.GetWorkField()));
    const double r = doc.m_wireRadius, h = r / std::sqrt(2.0);
    const double offsets[8][2] = {{r, 0}, {h, h}, {0, r}, {-h, h}, {-r, 0}, {-h, -h}, {0, -r}, {h, -h}};
    std::vector<ExactFieldLines::Position> seeds;
    for (const auto& line : lines)
        if (line.seedWire == 0)
            seeds.push_back(line.points.front());
    ASSERT_EQ(seeds.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(seeds[i].x, doc.m_wire[0].x + offsets[i][0], 1e-9) << "line " << i;
        EXPECT_NEAR(seeds[i].y, doc.m_wire[0].y + offsets[i][1], 1e-9) << "line " << i;
    }
}

TEST(ExactModel, ExtremesOnTheCirclesAgainstADenseSearch) {
    for (const Study& s : kStudies) {
        const CQuellorDoc doc = DocOf(s);
        const CQuellorDoc::PotentialLevels levels = doc.ExactPotentialLevels();
        double max = -INFINITY, min = INFINITY;
        const int n = 400000;
        const double radius = 20.0 * doc.m_wireRadius;
        for (const auto& wire : doc.m_wire)
            for (int i = 0; i < n; ++i) {
                const double t = 2 * M_PI * i / n;
                const double v =
                    doc.ExactPotentialAt(wire.x + radius * std::cos(t), wire.y + radius * std::sin(t));
                max = std::max(max, v);
                min = std::min(min, v);
            }
        const double range = max - min;
        // The dense search lies within (Δθ)²/2 of the relative range below the true extreme.
        EXPECT_GE(levels.max, max - 1e-9 * range) << s.name;
        EXPECT_LE(levels.max, max + 1e-9 * range) << s.name;
        EXPECT_LE(levels.min, min + 1e-9 * range) << s.name;
        EXPECT_GE(levels.min, min - 1e-9 * range) << s.name;
        EXPECT_FLOAT_EQ(levels.level[0], float(levels.min)) << s.name;
        EXPECT_NEAR(levels.level[7], levels.max, 1e-4 * range) << s.name;
    }
}

} // namespace
