// The plot mapping: both roundings, the one rule for a value without a pixel, the work-field test and
// pixels back to metres in single precision.
#include "PlotMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using Rounding = PlotMapping::Rounding;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A 700 × 700 square at x = 150 over 0..10 m: 70 px per metre.
const PlotMapping kDefault({150, 0, 850, 700}, {0, 10, 0, 10});

TEST(PlotMapping, MetresToPixelsWithEitherRounding) {
    const struct {
        float value;
        std::optional<int> truncX, roundX, truncY, roundY;
    } cases[] = {
        {2.0f, 290, 290, 560, 560},    {2.01f, 290, 291, 560, 559}, // 140.7 px
        {4.99f, 499, 499, 351, 351},                                // 349.3 px
        {0.0f, 150, 150, 700, 700},                                 // the bounds
        {10.0f, 850, 850, 0, 0},                                    //
        {-0.01f, 150, 149, 700, 701},  // −0.7 px: truncated toward zero, rounded half up
        {-0.25f, 133, 133, 717, 717},  // −17.5 px: both toward the right
        {0.25f, 167, 168, 683, 682},   // 17.5 px: half up
        {-0.05f, 147, 146, 703, 704},  // −3.50000005 px: −0.05f lies just below −0.05
        {12.0f, 990, 990, -140, -140}, // outside the field, still a pixel
        {kNaN, {}, {}, {}, {}},        // no pixel
        {kInf, {}, {}, {}, {}},        {-kInf, {}, {}, {}, {}},
        {1e30f, {}, {}, {}, {}},       {-1e30f, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kDefault.PixelX(c.value, Rounding::Truncate), c.truncX);
        EXPECT_EQ(kDefault.PixelX(c.value, Rounding::HalfUp), c.roundX);
        EXPECT_EQ(kDefault.PixelY(c.value, Rounding::Truncate), c.truncY);
        EXPECT_EQ(kDefault.PixelY(c.value, Rounding::HalfUp), c.roundY);
        const std::optional<Point> both = kDefault.PixelOf(c.value, c.value, Rounding::HalfUp);
        EXPECT_EQ(both.has_value(), c.roundX.has_value());
        if (both) {
            EXPECT_EQ(both->x, *c.roundX);
            EXPECT_EQ(both->y, *c.roundY);
        }
    }
    // One coordinate without a pixel leaves the point without one.
    EXPECT_FALSE(kDefault.PixelOf(5, kNaN, Rounding::HalfUp).has_value());
    EXPECT_FALSE(kDefault.PixelOf(1e30f, 5, Rounding::Truncate).has_value());
}

// The limit is ±2²⁴ after rounding, bounds included; anything not finite has no pixel.
TEST(PlotMapping, RoundingAndTheLimit) {
    constexpr double kLimit = 1 << 24;
    const struct {
        double value;
        std::optional<int> truncated, halfUp;
    } cases[] = {
        {2.5, 2, 3},
        {-2.5, -2, -2},
        {-2.7, -2, -3},
        {-0.4, 0, 0},
        {kLimit, 1 << 24, 1 << 24},
        {kLimit + 0.4, 1 << 24, 1 << 24},
        {kLimit + 0.5, 1 << 24, {}},
        {kLimit + 1, {}, {}},
        {-kLimit - 0.5, -(1 << 24), -(1 << 24)},
        {-kLimit - 0.6, -(1 << 24), {}},
        {-kLimit - 1, {}, {}},
        {1e300, {}, {}},
        {std::numeric_limits<double>::quiet_NaN(), {}, {}},
        {std::numeric_limits<double>::infinity(), {}, {}},
        {-std::numeric_limits<double>::infinity(), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PlotMapping::Round(c.value, Rounding::Truncate), c.truncated);
        EXPECT_EQ(PlotMapping::Round(c.value, Rounding::HalfUp), c.halfUp);
    }
}

TEST(PlotMapping, UsableOnlyWithAFiniteNonZeroField) {
    const struct {
        const char* what;
        WorkField field;
        bool usable;
        bool pixel; // whether (5, 5) m has one
    } cases[] = {
        {"default", {0, 10, 0, 10}, true, true},
        {"reversed", {10, 0, 10, 0}, true, true},
        {"zero width", {3, 3, 0, 10}, false, false},
        {"zero height", {0, 10, -1, -1}, false, false},
        {"infinite bound", {0, kInf, 0, 10}, false, true},
        {"width beyond float", {-3e38f, 3e38f, 0, 10}, false, true},
        {"not a number", {0, 10, kNaN, 10}, false, false},
    };
    for (const auto& c : cases) {
        const PlotMapping mapping({0, 0, 700, 700}, c.field);
        EXPECT_EQ(mapping.IsUsable(), c.usable) << c.what;
        // A zero extent gives no pixel instead of a division's infinity or NaN; an infinite one
        // squeezes every finite value onto the edge, which is why callers ask IsUsable first.
        EXPECT_EQ(mapping.PixelOf(5, 5, Rounding::Truncate).has_value(), c.pixel) << c.what;
    }
    EXPECT_FALSE(PlotMapping().IsUsable());
    EXPECT_FALSE(PlotMapping().PixelOf(0, 0, Rounding::HalfUp).has_value());
}

TEST(PlotMapping, InsideTheWorkFieldBoundsIncluded) {
    const PlotMapping mapping({0, 0, 700, 700}, {-5, 5, 0.5f, 8});
    const struct {
        float x, y;
        bool inside;
    } cases[] = {
        {-5, 0.5f, true},
        {5, 8, true},
        {0, 4, true},
        {std::nextafter(5.0f, 6.0f), 4, false},
        {-5, std::nextafter(0.5f, 0.0f), false},
        {0, 8.001f, false},
        {kNaN, 4, false},
        {0, kInf, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapping.InWorkField(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(PlotMapping, LengthAlongX) {
    EXPECT_EQ(kDefault.LengthX(0.4, Rounding::Truncate), 28);
    const PlotMapping narrow({0, 0, 700, 700}, {0, 1e-6f, 0, 10});
    EXPECT_FALSE(narrow.LengthX(0.4, Rounding::Truncate).has_value()); // 2.8e8 px
    EXPECT_FALSE(PlotMapping({0, 0, 700, 700}, {2, 2, 0, 10}).LengthX(0.4, Rounding::Truncate).has_value());
}

// The product of the extent and the pixel offset is rounded to float before the division: 7.1 m · 21 px
// gives 0.212999985 m, where the division in double would give 0.213 m.
TEST(PlotMapping, PixelsToMetresInSinglePrecision) {
    const PlotMapping mapping({0, 0, 700, 700}, {0, 7.1f, 0, 7.1f});
    EXPECT_EQ(mapping.MetresX(21), 0.212999985f);
    EXPECT_NE(mapping.MetresX(21), 0.213f);
    EXPECT_EQ(mapping.MetresY(700 - 21), 0.212999985f);
    EXPECT_EQ(kDefault.MetresX(150), 0.0f);
    EXPECT_EQ(kDefault.MetresX(850), 10.0f);
    EXPECT_EQ(kDefault.MetresY(700), 0.0f);
    EXPECT_EQ(kDefault.MetresY(0), 10.0f);
    EXPECT_EQ(kDefault.MetresX(500), 5.0f);
}

// Every pixel of the square maps to metres and back to itself with the rounded mapping.
TEST(PlotMapping, PixelToMetresRoundTrip) {
    const WorkField fields[] = {{0, 10, 0, 10}, {-5, 5, 0.5f, 8}, {10, 0, 10, 0}, {0, 7.1f, -3.3f, 1.7f}};
    for (const WorkField& field : fields) {
        const PlotMapping mapping({150, 0, 850, 700}, field);
        for (int p = 0; p <= 700; ++p) {
            ASSERT_EQ(mapping.PixelX(mapping.MetresX(150 + p), Rounding::HalfUp), 150 + p)
                << field.xMin << ".." << field.xMax;
            ASSERT_EQ(mapping.PixelY(mapping.MetresY(p), Rounding::HalfUp), p)
                << field.yMin << ".." << field.yMax;
        }
    }
}

} // namespace
