// The field-strength vector plots at the given point: the default line's picture and panel numbers on a
// 700 × 700 plot square for the three commands, DrawArrow's barbs, and the degenerate cases.
#include "QuellorDoc.h"
#include "VectorPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using Command = VectorPlot::Command;
using Pen = VectorPlot::ArrowPen;

// The work field of 10 by 10 m fills 700 by 700 pixels, 70 pixels to the metre: a point (x, y)
// lands on (350 + 70x, 700 - 70y).
constexpr Rect kSquare{350, 0, 1050, 700};

PlotMapping MappingOf(const CQuellorDoc& doc) {
    return PlotMapping(kSquare, doc.GetWorkField());
}

CQuellorDoc DefaultDoc() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    return doc;
}

// The boxes show magnitudes, so a negative number cannot be mistaken for an expected value.
constexpr double kUnused = -1;

// The offset of the tip from the given point in pixels; a negative dy points up.
struct ExpectedArrow {
    Pen pen;
    int dx;
    int dy;
};

struct Example {
    Command command;
    std::vector<ExpectedArrow> arrows;
    double values[5]; // kUnused where the box has no text
    int dashedLines;
};

const Example kExamples[] = {
    {Command::Resultant,
     {{Pen::Green, 333, 0}, {Pen::Blue, -37, 0}, {Pen::Red, 296, 0}},
     {57.5, 243.3, 273.7, 30.4, kUnused},
     0},
    {Command::Charges,
     {{Pen::Default, 166, -55}, {Pen::Default, 166, 55}, {Pen::Default, 0, 0}, {Pen::Green, 333, 0}},
     {57.5, 273.7, 144.2, 144.2, 0.0},
     3},
    {Command::Images,
     {{Pen::Default, -18, 55}, {Pen::Default, -18, -55}, {Pen::Default, 0, 0}, {Pen::Blue, -37, 0}},
     {57.5, 30.4, 48.1, 48.1, 0.0},
     3},
};

TEST(VectorPlot, DefaultLineExamples) {
    const CQuellorDoc doc = DefaultDoc();
    for (const Example& example : kExamples) {
        const VectorPlot plot(doc, MappingOf(doc), example.command);
        SCOPED_TRACE(int(example.command));
        ASSERT_TRUE(plot.point.has_value());
        EXPECT_EQ(plot.point->x - kSquare.left, 350);
        EXPECT_EQ(plot.point->y - kSquare.top, 350);
        // The point is the centre of the square, 350 pixels from each edge.
        EXPECT_EQ(plot.room, 350);
        EXPECT_NEAR(plot.largest, 273.69, 0.01);
        // The y parts of the charges' fields cancel here, so the largest value is the x part
        // alone.
        EXPECT_EQ(plot.largest, std::fabs(plot.chargeSum.x));
        EXPECT_NEAR(plot.scaleFactor, 1.2149, 1e-4);
        ASSERT_TRUE(plot.drawsArrows);
        // The sizes must match before the loop indexes both lists; the assertion ends the test
        // otherwise.
        ASSERT_EQ(plot.arrows.size(), example.arrows.size());
        for (std::size_t i = 0; i < plot.arrows.size(); ++i) {
            EXPECT_EQ(plot.arrows[i].pen, example.arrows[i].pen) << "arrow " << i;
            EXPECT_EQ(plot.arrows[i].offset.x, example.arrows[i].dx) << "arrow " << i;
            EXPECT_EQ(plot.arrows[i].offset.y, example.arrows[i].dy) << "arrow " << i;
        }
        // box[0] is the panel's box number kFirstBox, so the trace names a box by its number in
        // the panel.
        for (int n = 0; n < VectorPlot::kBoxCount; ++n) {
            const VectorPlot::BoxValue& box = plot.box[n];
            SCOPED_TRACE("box " + std::to_string(n + VectorPlot::kFirstBox));
            EXPECT_EQ(box.used, example.values[n] != kUnused);
            if (box.used) {
                // An empty optional must stop the test here, before it is dereferenced.
                ASSERT_TRUE(box.value.has_value());
                EXPECT_NEAR(*box.value, example.values[n], 0.05); // the tenths the panel shows
            }
        }
        EXPECT_EQ(int(plot.dashedTargets.size()), example.dashedLines);
    }
}

// The scale always comes from the charges' resultant: the same in all three commands.
TEST(VectorPlot, TheScaleIsTheSameInEveryCommand) {
    const CQuellorDoc doc = DefaultDoc();
    const VectorPlot resultant(doc, MappingOf(doc), Command::Resultant);
    const VectorPlot charges(doc, MappingOf(doc), Command::Charges);
    const VectorPlot images(doc, MappingOf(doc), Command::Images);
    // box[0] holds the scale. Without this check the comparisons below would also pass if it were
    // missing in all three plots, since empty optionals compare equal.
    ASSERT_TRUE(charges.box[0].value.has_value());
    EXPECT_EQ(resultant.box[0].value, charges.box[0].value);
    EXPECT_EQ(images.box[0].value, charges.box[0].value);
    EXPECT_EQ(resultant.scaleLength, 333);
}

// A given point outside the work field still has its pixel: the arrows start there, d is measured to
// the nearest edge line of the plot square.
TEST(VectorPlot, GivenPointOutsideTheWorkField) {
    CQuellorDoc doc = DefaultDoc();
    doc.m_pointX = 12; // 840 px right of the plot's left edge, 140 px beyond its right edge
    for (Command command : {Command::Resultant, Command::Charges, Command::Images}) {
        const VectorPlot plot(doc, MappingOf(doc), command);
        ASSERT_TRUE(plot.point.has_value());
        EXPECT_TRUE((*plot.point == Point{350 + 840, 350}));
        // The room is a distance without sign: a point beyond the edge still gives a positive
        // length to scale the arrows by.
        EXPECT_EQ(plot.room, 140);
        EXPECT_TRUE(plot.drawsArrows);
        EXPECT_TRUE(plot.box[0].value.has_value());
    }
}

TEST(VectorPlot, DashedLinesRunToTheWiresOrTheirImages) {
    const CQuellorDoc doc = DefaultDoc();
    const VectorPlot charges(doc, MappingOf(doc), Command::Charges);
    const VectorPlot images(doc, MappingOf(doc), Command::Images);
    ASSERT_EQ(charges.dashedTargets.size(), 3u);
    // Wire 1 at (2, 4) gives 70 · 2 and 70 · 4 pixels. Targets are not clipped: wire 3 at (8000,
    // 4000) keeps its pixel far off the square.
    EXPECT_TRUE((charges.dashedTargets[0] == Point{350 + 140, 700 - 280}));
    EXPECT_TRUE((charges.dashedTargets[1] == Point{350 + 560, 700 - 280}));
    EXPECT_TRUE((charges.dashedTargets[2] == Point{350 + 560000, 700 - 280000})); // off the window
    ASSERT_EQ(images.dashedTargets.size(), 3u);
    // The image has the wire's x and the opposite y, so its 280 pixels go down from the ground
    // line instead of up.
    EXPECT_TRUE((images.dashedTargets[0] == Point{350 + 140, 700 + 280})); // below the window
}

TEST(VectorPlot, BarbsOfTheGreenArrow) {
    // The barbs end 11 pixels back from the tip at 1033 and 4 pixels to either side of the shaft.
    const VectorPlot::Barbs barbs = VectorPlot::BarbEnds(700, 350, 333, 0);
    EXPECT_TRUE((barbs.first == Point{700 + 322, 350 - 4}));
    EXPECT_TRUE((barbs.second == Point{700 + 322, 350 + 4}));
    // An arrow of zero length has no direction to turn the barbs from, so both ends fall on its
    // start.
    const VectorPlot::Barbs point = VectorPlot::BarbEnds(10, 20, 0, 0); // a zero arrow: a point
    EXPECT_TRUE((point.first == Point{10, 20}));
    EXPECT_TRUE((point.second == Point{10, 20}));
}

// Where the picture cannot show the field: no arrows or missing values, never an undefined conversion.
TEST(VectorPlot, DegenerateCases) {
    // Any leaves the value unchecked; Missing demands an empty optional, which is different from a
    // computed zero.
    enum class Value { Any, Present, Zero, Missing };
    struct Case {
        const char* what;
        void (*change)(CQuellorDoc&);
        bool arrows;
        Value scale;
        Value total; // box 5 of the resultant command
    };
    // A change to the potentials needs ComputeCoefficients to reach the charges. The last two
    // cases write m_tau directly and must not call it, as it would replace the NaN or infinity.
    const Case cases[] = {
        {"no field (all potentials zero)",
         [](CQuellorDoc& d) {
             for (double& u : d.m_wirePotential)
                 u = 0;
             d.ComputeCoefficients();
         },
         false, Value::Missing, Value::Zero},
        {"point on the plot's edge (d = 0)", [](CQuellorDoc& d) { d.m_pointX = d.m_xMin; }, true,
         Value::Missing, Value::Any},
        {"point on wire 1", [](CQuellorDoc& d) { d.m_pointX = 2, d.m_pointY = 4; }, true, Value::Present,
         Value::Any},
        {"point far outside", [](CQuellorDoc& d) { d.m_pointX = 1e30f; }, false, Value::Missing, Value::Any},
        {"charges not finite", [](CQuellorDoc& d) { d.m_tau[1] = NAN; }, false, Value::Missing,
         Value::Missing},
        {"infinite charge", [](CQuellorDoc& d) { d.m_tau[2] = INFINITY; }, false, Value::Missing, Value::Any},
    };
    // ASSERT_TRUE returns from this lambda alone: a missing value is reported and never
    // dereferenced, and the remaining commands and cases still run.
    auto expect = [](const std::optional<double>& value, Value expected) {
        if (expected == Value::Missing) {
            EXPECT_FALSE(value.has_value());
        }
        if (expected == Value::Present || expected == Value::Zero) {
            ASSERT_TRUE(value.has_value());
        }
        if (expected == Value::Zero) {
            EXPECT_NEAR(*value, 0, 0.05);
        }
    };
    for (const Case& c : cases) {
        CQuellorDoc doc = DefaultDoc();
        c.change(doc);
        for (Command command : {Command::Resultant, Command::Charges, Command::Images}) {
            const VectorPlot plot(doc, MappingOf(doc), command);
            SCOPED_TRACE(std::string(c.what) + " command " + std::to_string(int(command)));
            EXPECT_EQ(plot.drawsArrows, c.arrows);
            expect(plot.box[0].value, c.scale);
            if (command == Command::Resultant)
                expect(plot.box[1].value, c.total);
            // Either component may reach the room plus one pixel of rounding, so together they
            // stay within 2 · room + 2. Offsets from a huge or non-finite field would break this
            // bound.
            for (const auto& arrow : plot.arrows)
                EXPECT_LE(std::abs(arrow.offset.x) + std::abs(arrow.offset.y), 2 * plot.room + 2);
        }
    }
    // d = 0: every arrow has zero length.
    CQuellorDoc doc = DefaultDoc();
    // The point's pixel is then the left edge itself, so the room is 0. Arrows are still drawn,
    // but with no length there is no scale to show.
    doc.m_pointX = doc.m_xMin;
    const VectorPlot edge(doc, MappingOf(doc), Command::Resultant);
    EXPECT_EQ(edge.room, 0);
    for (const auto& arrow : edge.arrows)
        EXPECT_TRUE((arrow.offset == Point{0, 0}));
}

} // namespace
