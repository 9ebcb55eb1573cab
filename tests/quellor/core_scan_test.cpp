// The dot scans: the fast scan gives exactly the dots of the straightforward one, in the same order, for
// the default line and a table of other lines and work fields; and the scans' own rules.
#include "DotScan.h"
#include "QuellorDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

constexpr Rect kSquare{350, 0, 1050, 700};

PlotMapping MappingOf(const CQuellorDoc& doc) {
    return PlotMapping(kSquare, doc.GetWorkField());
}

CQuellorDoc DefaultDoc() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    return doc;
}

struct Variant {
    const char* name;
    float wire[3][2];
    float potential[3];
    float radius;
    float point[2];
    float field[4]; // xMin, xMax, yMin, yMax
};

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

// The default line, then others: other wires, potentials and radii, a wire outside the field, a field
// with its minimum above its maximum, a given point on a wire.
const Variant kVariants[] = {
    {"default", {{2, 4}, {8, 4}, {8000, 4000}}, {2500, -2500, 0}, 0.02f, {5, 5}, {0, 10, 0, 10}},
    {"three wires", {{1.5f, 3}, {5, 6.5f}, {8.25f, 2}}, {1000, -400, 250}, 0.05f, {4, 4}, {0, 10, 0, 10}},
    {"all negative", {{3, 3}, {6, 3}, {4.5f, 7}}, {-100, -300, -50}, 0.01f, {5, 5}, {0, 10, 0, 10}},
    {"wire outside", {{2, 4}, {14, 4}, {6, 1}}, {500, 700, -900}, 0.1f, {5, 5}, {0, 10, 0, 10}},
    {"reversed field", {{2, 4}, {8, 4}, {8000, 4000}}, {2500, -2500, 0}, 0.02f, {5, 5}, {10, 0, 10, 0}},
    {"offset field", {{-3, 2}, {1, 5}, {4, 3}}, {10, 20, -30}, 0.003f, {0, 3}, {-5, 5, 0.5f, 8}},
    {"point on wire 1", {{2, 4}, {8, 4}, {8000, 4000}}, {2500, -2500, 0}, 0.02f, {2, 4}, {0, 10, 0, 10}},
};

CQuellorDoc DocOf(const Variant& v) {
    CQuellorDoc doc = DefaultDoc();
    for (int k = 0; k < 3; ++k) {
        doc.m_wire[k] = {v.wire[k][0], v.wire[k][1]};
        doc.m_wirePotential[k] = v.potential[k];
        doc.m_streamWeight[k] = v.potential[k] / 10.0;
    }
    doc.m_wireRadius = v.radius;
    doc.m_pointX = v.point[0];
    doc.m_pointY = v.point[1];
    doc.ApplyWorkField({v.field[0], v.field[1], v.field[2], v.field[3]});
    doc.ComputeCoefficients();
    doc.ComputePotentialLevels();
    doc.ComputeStreamLevels();
    return doc;
}

void ExpectSameDots(const CQuellorDoc& doc, DotScan::Request request, int steps, const std::string& what,
                    bool expectDots = true) {
    request.steps = steps;
    const std::vector<Point> scalar = DotScan::Scalar(doc, request);
    EXPECT_EQ(!scalar.empty(), expectDots) << what;
    for (DotScan::Kernel kernel : {DotScan::Kernel::Best, DotScan::Kernel::Generic}) {
        const std::vector<Point> fast = DotScan::Fast(doc, request, kernel);
        ASSERT_EQ(fast.size(), scalar.size()) << what;
        for (std::size_t i = 0; i < fast.size(); ++i)
            ASSERT_TRUE(fast[i] == scalar[i]) << what << ": dot " << i;
    }
}

class ScanEquality : public ::testing::TestWithParam<Variant> {};

TEST_P(ScanEquality, FastScansGiveTheScalarDotsOnASmallGrid) {
    const CQuellorDoc doc = DocOf(GetParam());
    const std::string name = GetParam().name;
    ExpectSameDots(doc, DotScan::Equipotentials(doc, MappingOf(doc)), 600, name + " equipotentials");
    ExpectSameDots(doc, DotScan::FieldLines(doc, MappingOf(doc)), 500, name + " field lines");
    // A given point on a wire has the wire's potential, above every level of the field: no dots.
    ExpectSameDots(doc, DotScan::PointEquipotential(doc, MappingOf(doc)), 700, name + " point equipotential",
                   name != "point on wire 1");
}

INSTANTIATE_TEST_SUITE_P(Lines, ScanEquality, ::testing::ValuesIn(kVariants), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// The real grids of the field picture for the default line and one other.
TEST(DotScan, FastScansGiveTheScalarDotsOnTheRealGrids) {
    for (const Variant& v : {kVariants[0], kVariants[1]}) {
        const CQuellorDoc doc = DocOf(v);
        ExpectSameDots(doc, DotScan::Equipotentials(doc, MappingOf(doc)), 2500,
                       std::string(v.name) + " equipotentials");
        ExpectSameDots(doc, DotScan::FieldLines(doc, MappingOf(doc)), 2000,
                       std::string(v.name) + " field lines");
        ExpectSameDots(doc, DotScan::PointEquipotential(doc, MappingOf(doc)), 3000,
                       std::string(v.name) + " point");
    }
}

TEST(DotScan, NoEquipotentialDotInsideAnExclusionSquare) {
    const CQuellorDoc doc = DefaultDoc();
    const PlotMapping mapping(kSquare, {0, 10, 0, 10});
    for (const auto& request :
         {DotScan::Equipotentials(doc, MappingOf(doc)), DotScan::PointEquipotential(doc, MappingOf(doc))}) {
        const std::vector<Point> dots = DotScan::Fast(doc, request);
        ASSERT_FALSE(dots.empty());
        for (int k = 0; k < 2; ++k) {
            // 0.28 m around the wire: the truncated pixels of the square's open interior.
            const int left = *mapping.PixelX(doc.m_wire[k].x - 0.28f, PlotMapping::Rounding::Truncate);
            const int right = *mapping.PixelX(doc.m_wire[k].x + 0.28f, PlotMapping::Rounding::Truncate);
            const int top = *mapping.PixelY(doc.m_wire[k].y + 0.28f, PlotMapping::Rounding::Truncate);
            const int bottom = *mapping.PixelY(doc.m_wire[k].y - 0.28f, PlotMapping::Rounding::Truncate);
            for (const Point& dot : dots)
                EXPECT_FALSE(dot.x > left && dot.x < right && dot.y > top && dot.y < bottom)
                    << "wire " << k + 1 << " dot " << dot.x << ", " << dot.y;
        }
    }
    // The field lines have no exclusion: red dots come close to the wires.
    const std::vector<Point> red = DotScan::Fast(doc, DotScan::FieldLines(doc, MappingOf(doc)));
    bool nearWire = false;
    for (const Point& dot : red)
        nearWire = nearWire || (std::abs(dot.x - (350 + 140)) < 10 && std::abs(dot.y - 420) < 10);
    EXPECT_TRUE(nearWire);
}

// No sample lies on a bound: the first column is one step right of xMin, the first row one step above yMin.
TEST(DotScan, NoSampleOnABound) {
    CQuellorDoc doc = DefaultDoc();
    DotScan::Request request = DotScan::Equipotentials(doc, MappingOf(doc));
    request.steps = 4;
    request.exclusionHalfWidth = 0;
    // A band around every value: every interior point of the 4 × 4 grid gets a dot.
    request.rangeMin = -1e9f;
    request.rangeMax = 1e9f;
    request.levelCount = 1;
    request.levels[0] = 0;
    const std::vector<Point> dots = DotScan::Scalar(doc, request);
    const std::vector<Point> expected = {{525, 525}, {700, 525}, {875, 525}, {525, 350}, {700, 350},
                                         {875, 350}, {525, 175}, {700, 175}, {875, 175}};
    ASSERT_EQ(dots.size(), expected.size());
    for (std::size_t i = 0; i < dots.size(); ++i)
        EXPECT_TRUE(dots[i] == expected[i]) << i;
    const std::vector<Point> fast = DotScan::Fast(doc, request);
    EXPECT_TRUE(fast == dots);
}

TEST(DotScan, NoDotsWhenTheExtremesAreEqual) {
    CQuellorDoc doc = DefaultDoc();
    doc.m_potentialMax = doc.m_potentialMin = 0;
    doc.m_streamMax = doc.m_streamMin;
    for (const auto& request :
         {DotScan::Equipotentials(doc, MappingOf(doc)), DotScan::FieldLines(doc, MappingOf(doc)),
          DotScan::PointEquipotential(doc, MappingOf(doc))}) {
        DotScan::Request small = request;
        small.steps = 300;
        EXPECT_TRUE(DotScan::Scalar(doc, small).empty());
        EXPECT_TRUE(DotScan::Fast(doc, small).empty());
    }
}

TEST(DotScan, RepeatsOfAPixelAreLeftOut) {
    const CQuellorDoc doc = DefaultDoc();
    const std::vector<Point> dots = DotScan::Fast(doc, DotScan::Equipotentials(doc, MappingOf(doc)));
    ASSERT_GT(dots.size(), 1000u);
    for (std::size_t i = 1; i < dots.size(); ++i)
        ASSERT_FALSE(dots[i] == dots[i - 1]) << i;
    // Rows from the bottom up: the y pixel never grows.
    for (std::size_t i = 1; i < dots.size(); ++i)
        ASSERT_LE(dots[i].y, dots[i - 1].y) << i;
    EXPECT_TRUE(DotScan::Fast(doc, DotScan::Equipotentials(doc, MappingOf(doc))) == dots);
}

TEST(DotScan, NothingToScanOnADegenerateField) {
    CQuellorDoc doc = DefaultDoc();
    doc.m_xMax = doc.m_xMin;
    DotScan::Request request = DotScan::Equipotentials(doc, MappingOf(doc));
    EXPECT_TRUE(DotScan::Scalar(doc, request).empty());
    EXPECT_TRUE(DotScan::Fast(doc, request).empty());
    doc = DefaultDoc();
    request = DotScan::FieldLines(doc, MappingOf(doc));
    request.steps = 1;
    EXPECT_TRUE(DotScan::Fast(doc, request).empty());
}

} // namespace
