// The exact model of the field: the reference flux function ψ (ExactStreamFunction.h) is the harmonic
// conjugate of the potential (gradients perpendicular and of equal length), the flux of ψ around each
// wire is its τ/ε0, conductors hold no dot, the fast scans give the scalar scans' dots, and the course's
// model is what it was while the exact one is not chosen.
#include "DotScan.h"
#include "ExactStreamFunction.h"
#include "QuellorDoc.h"
#include "QuellorMarks.h"
#include "QuellorReport.h"
#include "VectorPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr Rect kSquare{350, 0, 1050, 700};

struct Line {
    const char* name;
    float wire[3][2];
    float potential[3];
    float radius;
    float field[4]; // xMin, xMax, yMin, yMax
};

// The default line, three charged wires, wires low over the ground with the ground in the work field.
const Line kLines[] = {
    {"default", {{2, 4}, {8, 4}, {8000, 4000}}, {2500, -2500, 0}, 0.02f, {0, 10, 0, 10}},
    {"three charged", {{1.5f, 3}, {5, 6.5f}, {8.25f, 2}}, {1000, -400, 250}, 0.05f, {0, 10, 0, 10}},
    {"low wires", {{3, 0.6f}, {5, 1.2f}, {7, 0.4f}}, {-300, 800, 500}, 0.1f, {0, 10, -4, 6}},
};

CQuellorDoc DocOf(const Line& line) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    for (int k = 0; k < 3; ++k) {
        doc.m_wire[k] = {line.wire[k][0], line.wire[k][1]};
        doc.m_wirePotential[k] = line.potential[k];
        doc.m_streamWeight[k] = line.potential[k] / 10.0;
    }
    doc.m_wireRadius = line.radius;
    doc.ApplyWorkField({line.field[0], line.field[1], line.field[2], line.field[3]});
    doc.ComputeCoefficients();
    doc.ComputePotentialLevels();
    doc.ComputeStreamLevels();
    return doc;
}

struct Gradient {
    double x, y;
};

// Fourth-order central differences of f at (x, y).
template <class F> Gradient GradientOf(F f, double x, double y) {
    const double h = 1e-4;
    auto d = [&](double dx, double dy) {
        return (8 * (f(x + dx, y + dy) - f(x - dx, y - dy)) -
                (f(x + 2 * dx, y + 2 * dy) - f(x - 2 * dx, y - 2 * dy))) /
               (12 * h);
    };
    return {d(h, 0), d(0, h)};
}

TEST(ExactModel, FieldLinesCrossTheEquipotentialsAtRightAngles) {
    // Points between and around the wires, high above them and just above the ground (the cuts
    // below the wires avoided).
    const double points[][2] = {{6, 5},     {0.5, 8},   {9.5, 1},   {3.2, 0.01}, {6.1, 0.001},
                                {4, 9.9},   {1.9, 4.5}, {7.3, 2.2}, {5.3, 5},    {4.6, 3},
                                {2.6, 1.7}, {9, 0.05},  {0.2, 0.3}};
    for (const Line& line : kLines) {
        const CQuellorDoc doc = DocOf(line);
        auto phi = [&](double x, double y) { return doc.PotentialAt(x, y); };
        auto psi = [&](double x, double y) { return ExactStreamFunctionAt(doc, x, y); };
        for (const auto& p : points) {
            if (doc.InConductor(p[0], p[1]))
                continue;
            const Gradient a = GradientOf(phi, p[0], p[1]);
            const Gradient b = GradientOf(psi, p[0], p[1]);
            const double la = std::hypot(a.x, a.y);
            const double lb = std::hypot(b.x, b.y);
            ASSERT_GT(la, 0) << line.name;
            EXPECT_LT(std::fabs(a.x * b.x + a.y * b.y) / (la * lb), 1e-9)
                << line.name << " at " << p[0] << ", " << p[1];
            // Cauchy–Riemann: the same length, so the lines are the field's own.
            EXPECT_NEAR(lb / la, 1, 1e-9) << line.name << " at " << p[0] << ", " << p[1];
        }
    }
}

TEST(ExactModel, FluxLeavingEachWireIsItsChargeOverEps0) {
    for (const Line& line : kLines) {
        const CQuellorDoc doc = DocOf(line);
        for (int k = 0; k < 3; ++k) {
            if (doc.m_wire[k].x > 100)
                continue; // the far wire of the default line
            // Around the wire counter-clockwise from just right of the cut below it to just left of it:
            // ψ rises continuously by τ/ε0.
            const int n = 3600;
            const double rho = 3.0 * doc.m_wireRadius;
            const double start = -M_PI / 2 + 1e-12, end = 3 * M_PI / 2 - 1e-12;
            auto at = [&](double t) {
                return ExactStreamFunctionAt(doc, doc.m_wire[k].x + rho * std::cos(t),
                                             doc.m_wire[k].y + rho * std::sin(t));
            };
            const double flux = at(end) - at(start);
            double largestStep = 0;
            for (int i = 0; i < n; ++i)
                largestStep = std::max(largestStep, std::fabs(at(start + (end - start) * (i + 1) / n) -
                                                              at(start + (end - start) * i / n)));
            EXPECT_NEAR(flux / (doc.m_tau[k + 1] / doc.m_eps0), 1, 1e-6) << line.name << " wire " << k + 1;
            EXPECT_LT(largestStep, 0.01 * std::fabs(flux)) << line.name << " wire " << k + 1;
        }
    }
}

TEST(ExactModel, ConductorsHoldTheirPotentialAndNoField) {
    const CQuellorDoc doc = DocOf(kLines[0]);
    // 1 cm from wire 1's axis, inside the 2 cm wire.
    EXPECT_EQ(doc.ExactPotentialAt(2.01, 4), 2500);
    EXPECT_NE(float(doc.PotentialAt(2.01, 4)), 2500.0f);
    EXPECT_EQ(doc.ExactPotentialAt(5, -0.5), 0);
    EXPECT_EQ(doc.ExactPotentialAt(3.7, 2.9), doc.PotentialAt(3.7, 2.9));
    EXPECT_EQ(doc.PotentialAt(3.7, 2.9, FieldModel::Course), doc.PotentialAt(3.7, 2.9));
    EXPECT_EQ(doc.PotentialAt(2.01, 4, FieldModel::Exact), 2500);

    CQuellorDoc below = doc;
    below.m_pointX = 5;
    below.m_pointY = -1;
    const PlotMapping mapping(kSquare, {0, 10, -5, 10});
    const VectorPlot exact(below, mapping, VectorPlot::Command::Resultant, FieldModel::Exact);
    EXPECT_EQ(exact.total.Modulus(), 0);
    EXPECT_FALSE(exact.drawsArrows);
    const VectorPlot course(below, mapping, VectorPlot::Command::Resultant);
    EXPECT_GT(course.total.Modulus(), 0);
}

TEST(ExactModel, NoDotInTheGroundOrInsideAWire) {
    CQuellorDoc doc = DocOf(kLines[2]);
    doc.m_pointX = 5;
    doc.m_pointY = -2; // in the ground: its line is the 0 V one
    const PlotMapping mapping(kSquare, doc.GetWorkField());
    using Scan = DotScan::Scan;
    // The exact field lines are traced, not scanned (core_exact_lines_test).
    EXPECT_EQ(DotScan::For(Scan::FieldLines, doc, mapping, FieldModel::Exact).levelCount, 0);
    for (Scan scan : {Scan::Equipotentials, Scan::PointEquipotential}) {
        DotScan::Request request = DotScan::For(scan, doc, mapping, FieldModel::Exact);
        request.steps = 700;
        request.exclusionHalfWidth = 0;
        // A level at the wires' own potentials too, which the whole inside of a wire would reach.
        if (scan == Scan::Equipotentials)
            for (int k = 0; k < 3; ++k)
                request.levels[k] = float(doc.m_wirePotential[k]);
        const std::vector<Point> dots = DotScan::Fast(doc, request);
        ASSERT_EQ(dots, DotScan::Scalar(doc, request));
        ASSERT_FALSE(dots.empty());
        const int ground = *mapping.PixelY(0, PlotMapping::Rounding::Truncate);
        const float pixel = (doc.m_xMax - doc.m_xMin) / kSquare.width();
        for (const Point& dot : dots) {
            EXPECT_LE(dot.y, ground) << int(scan) << ": " << dot.x << ", " << dot.y;
            const float x = mapping.MetresX(dot.x), y = mapping.MetresY(dot.y);
            for (const auto& wire : doc.m_wire)
                EXPECT_GT(std::hypot(x - wire.x, y - wire.y), doc.m_wireRadius - 2 * pixel)
                    << int(scan) << ": " << dot.x << ", " << dot.y;
        }
        // The course's model draws below the ground.
        DotScan::Request course = DotScan::For(scan, doc, mapping, FieldModel::Course);
        course.steps = 700;
        if (scan != Scan::PointEquipotential) {
            bool below = false;
            for (const Point& dot : DotScan::Fast(doc, course))
                below = below || dot.y > ground + 1;
            EXPECT_TRUE(below) << int(scan);
        }
    }
}

TEST(ExactModel, FastScansGiveTheScalarDots) {
    using Scan = DotScan::Scan;
    for (const Line& line : kLines) {
        const CQuellorDoc doc = DocOf(line);
        const PlotMapping mapping(kSquare, doc.GetWorkField());
        for (Scan scan : {Scan::Equipotentials, Scan::PointEquipotential})
            for (int steps : {500, 2500}) {
                DotScan::Request request = DotScan::For(scan, doc, mapping, FieldModel::Exact);
                request.steps = steps;
                const std::vector<Point> scalar = DotScan::Scalar(doc, request);
                EXPECT_FALSE(scalar.empty()) << line.name << " " << int(scan);
                for (DotScan::Kernel kernel : {DotScan::Kernel::Best, DotScan::Kernel::Generic})
                    ASSERT_TRUE(DotScan::Fast(doc, request, kernel) == scalar)
                        << line.name << " scan " << int(scan) << " steps " << steps;
            }
    }
}

TEST(ExactModel, CourseModelAsBefore) {
    const CQuellorDoc doc = DocOf(kLines[1]);
    const PlotMapping mapping(kSquare, doc.GetWorkField());
    auto same = [](const DotScan::Request& a, const DotScan::Request& b) {
        bool levels = a.levelCount == b.levelCount;
        for (int i = 0; i < a.levelCount; ++i)
            levels = levels && a.levels[i] == b.levels[i];
        return levels && a.function == b.function && a.steps == b.steps && a.rangeMin == b.rangeMin &&
               a.rangeMax == b.rangeMax && a.exclusionHalfWidth == b.exclusionHalfWidth &&
               a.model == FieldModel::Course && b.model == FieldModel::Course;
    };
    using Scan = DotScan::Scan;
    EXPECT_TRUE(same(DotScan::For(Scan::Equipotentials, doc, mapping, FieldModel::Course),
                     DotScan::Equipotentials(doc, mapping)));
    EXPECT_TRUE(same(DotScan::For(Scan::FieldLines, doc, mapping, FieldModel::Course),
                     DotScan::FieldLines(doc, mapping)));
    EXPECT_TRUE(same(DotScan::For(Scan::PointEquipotential, doc, mapping, FieldModel::Course),
                     DotScan::PointEquipotential(doc, mapping)));
    EXPECT_EQ(QuellorReport::Text(doc, FieldModel::Course), QuellorReport::Text(doc));
    EXPECT_EQ(QuellorReport::Text(doc).find("Модель"), std::string::npos);
    EXPECT_EQ(QuellorReport::Text(doc, FieldModel::Exact).rfind("Модель поля: точная\n", 0), 0u);
    EXPECT_NE(QuellorReport::Json(doc).find("\"model\": \"course\""), std::string::npos);
    EXPECT_NE(QuellorReport::Json(doc, FieldModel::Exact).find("\"model\": \"exact\""), std::string::npos);
    CQuellorDoc marked = doc;
    marked.AddMark(marked.m_wire[0].x + 0.5f * marked.m_wireRadius, marked.m_wire[0].y); // inside wire 1
    EXPECT_EQ(QuellorMarks::Csv(marked, FieldModel::Course), QuellorMarks::Csv(marked));
    const std::string exactCsv = QuellorMarks::Csv(marked, FieldModel::Exact);
    EXPECT_EQ(exactCsv.rfind("n,x_m,y_m,potential_V,model\r\n1,", 0), 0u) << exactCsv;
    EXPECT_EQ(exactCsv.substr(exactCsv.size() - 13), ",1000,exact\r\n") << exactCsv; // the wire's own
    // The grading's levels are the course's whichever model is shown.
    CQuellorDoc graded = doc;
    graded.ComputePotentialLevels();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(graded.m_potentialLevel[i], doc.m_potentialLevel[i]);
}

} // namespace
