// The field-strength vector plots at the given point: the default line's picture and panel on a
// 700 × 700 plot square for the three commands, DrawArrow's barbs, and the degenerate cases.
#include "QuellorDoc.h"
#include "VectorPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Command = VectorPlot::Command;
using Pen = VectorPlot::ArrowPen;

constexpr PlotSquare kSquare{350, 0, 700, 700};

CQuellorDoc DefaultDoc() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    return doc;
}

struct ExpectedArrow {
    Pen pen;
    int dx;
    int dy;
};

struct Example {
    Command command;
    std::vector<ExpectedArrow> arrows;
    const char* values[5]; // "" where the box has no text
    int dashedLines;
};

const Example kExamples[] = {
    {Command::Resultant,
     {{Pen::Green, 333, 0}, {Pen::Blue, -37, 0}, {Pen::Red, 296, 0}},
     {"57.5", "243.3", "273.7", "30.4", ""},
     0},
    {Command::Charges,
     {{Pen::Default, 166, -55}, {Pen::Default, 166, 55}, {Pen::Default, 0, 0}, {Pen::Green, 333, 0}},
     {"57.5", "273.7", "144.2", "144.2", "0.0"},
     3},
    {Command::Images,
     {{Pen::Default, -18, 55}, {Pen::Default, -18, -55}, {Pen::Default, 0, 0}, {Pen::Blue, -37, 0}},
     {"57.5", "30.4", "48.1", "48.1", "0.0"},
     3},
};

TEST(VectorPlot, DefaultLineExamples) {
    const CQuellorDoc doc = DefaultDoc();
    for (const Example& example : kExamples) {
        const VectorPlot plot(doc, kSquare, example.command);
        SCOPED_TRACE(int(example.command));
        ASSERT_TRUE(plot.point.has_value());
        EXPECT_EQ(plot.point->x - kSquare.left, 350);
        EXPECT_EQ(plot.point->y - kSquare.top, 350);
        EXPECT_EQ(plot.room, 350);
        EXPECT_NEAR(plot.largest, 273.69, 0.01);
        EXPECT_EQ(plot.largest, std::fabs(plot.chargeSum.x));
        EXPECT_NEAR(plot.scaleFactor, 1.2149, 1e-4);
        ASSERT_TRUE(plot.drawsArrows);
        ASSERT_EQ(plot.arrows.size(), example.arrows.size());
        for (std::size_t i = 0; i < plot.arrows.size(); ++i) {
            EXPECT_EQ(plot.arrows[i].pen, example.arrows[i].pen) << "arrow " << i;
            EXPECT_EQ(plot.arrows[i].offset.x, example.arrows[i].dx) << "arrow " << i;
            EXPECT_EQ(plot.arrows[i].offset.y, example.arrows[i].dy) << "arrow " << i;
        }
        for (int n = 0; n < VectorPlot::kBoxCount; ++n)
            EXPECT_EQ(plot.box[n].value, example.values[n]) << "box " << n + VectorPlot::kFirstBox;
        EXPECT_EQ(int(plot.dashedTargets.size()), example.dashedLines);
    }
}

TEST(VectorPlot, BoxLabelsPerCommand) {
    const CQuellorDoc doc = DefaultDoc();
    const VectorPlot resultant(doc, kSquare, Command::Resultant);
    const VectorPlot charges(doc, kSquare, Command::Charges);
    const VectorPlot images(doc, kSquare, Command::Images);
    for (const VectorPlot* plot : {&resultant, &charges, &images})
        EXPECT_EQ(plot->box[0].label, "Масштаб векторов E,  (В/м) / м");
    EXPECT_EQ(resultant.box[1].label, "Модуль c\u0443ммарного вектора E "); // a Latin c
    EXPECT_EQ(resultant.box[2].label, "Модуль E от зарядов");
    EXPECT_EQ(resultant.box[3].label, "Модуль E от изображений");
    EXPECT_EQ(resultant.box[4].label, "");
    EXPECT_EQ(charges.box[1].label, "Модуль суммы E (В/м)");
    EXPECT_EQ(charges.box[4].label, "Модуль E3 (третий заряд) (В/м)");
    EXPECT_EQ(images.box[1].label, "Модуль суммы (все изображения)");
    EXPECT_EQ(images.box[2].label, "Модуль E1 (изображение 1го заряда)");
    // The scale always comes from the charges' resultant: the same in all three commands.
    EXPECT_EQ(resultant.box[0].value, charges.box[0].value);
    EXPECT_EQ(images.box[0].value, charges.box[0].value);
    EXPECT_EQ(resultant.scaleLength, 333);
}

// The labels of boxes 4 to 8, byte for byte, for every command.
TEST(VectorPlot, AllBoxLabels) {
    const CQuellorDoc doc = DefaultDoc();
    const struct {
        Command command;
        const char* labels[5];
    } cases[] = {
        {Command::Resultant,
         {"Масштаб векторов E,  (В/м) / м", "Модуль c\u0443ммарного вектора E ", "Модуль E от зарядов",
          "Модуль E от изображений", ""}},
        {Command::Charges,
         {"Масштаб векторов E,  (В/м) / м", "Модуль суммы E (В/м)", "Модуль E1 (первый заряд) (В/м)",
          "Модуль E2 (второй заряд) (В/м)", "Модуль E3 (третий заряд) (В/м)"}},
        {Command::Images,
         {"Масштаб векторов E,  (В/м) / м", "Модуль суммы (все изображения)",
          "Модуль E1 (изображение 1го заряда)", "Модуль E2 (изображение 2го заряда)",
          "Модуль E3 (изображение 3го заряда)"}},
    };
    for (const auto& c : cases) {
        const VectorPlot plot(doc, kSquare, c.command);
        for (int n = 0; n < VectorPlot::kBoxCount; ++n)
            EXPECT_EQ(plot.box[n].label, c.labels[n])
                << int(c.command) << " box " << n + VectorPlot::kFirstBox;
    }
}

// A given point outside the work field still has its pixel: the arrows start there, d is measured to
// the nearest edge line of the plot square.
TEST(VectorPlot, GivenPointOutsideTheWorkField) {
    CQuellorDoc doc = DefaultDoc();
    doc.m_pointX = 12; // 840 px right of the plot's left edge, 140 px beyond its right edge
    for (Command command : {Command::Resultant, Command::Charges, Command::Images}) {
        const VectorPlot plot(doc, kSquare, command);
        ASSERT_TRUE(plot.point.has_value());
        EXPECT_TRUE((*plot.point == Pixel{350 + 840, 350}));
        EXPECT_EQ(plot.room, 140);
        EXPECT_TRUE(plot.drawsArrows);
        EXPECT_NE(plot.box[0].value, "—");
    }
}

TEST(VectorPlot, DashedLinesRunToTheWiresOrTheirImages) {
    const CQuellorDoc doc = DefaultDoc();
    const VectorPlot charges(doc, kSquare, Command::Charges);
    const VectorPlot images(doc, kSquare, Command::Images);
    ASSERT_EQ(charges.dashedTargets.size(), 3u);
    EXPECT_TRUE((charges.dashedTargets[0] == Pixel{350 + 140, 700 - 280}));
    EXPECT_TRUE((charges.dashedTargets[1] == Pixel{350 + 560, 700 - 280}));
    EXPECT_TRUE((charges.dashedTargets[2] == Pixel{350 + 560000, 700 - 280000})); // off the window
    ASSERT_EQ(images.dashedTargets.size(), 3u);
    EXPECT_TRUE((images.dashedTargets[0] == Pixel{350 + 140, 700 + 280})); // below the window
}

TEST(VectorPlot, BarbsOfTheGreenArrow) {
    const VectorPlot::Barbs barbs = VectorPlot::BarbEnds(700, 350, 333, 0);
    EXPECT_TRUE((barbs.first == Pixel{700 + 322, 350 - 4}));
    EXPECT_TRUE((barbs.second == Pixel{700 + 322, 350 + 4}));
    const VectorPlot::Barbs point = VectorPlot::BarbEnds(10, 20, 0, 0); // a zero arrow: a point
    EXPECT_TRUE((point.first == Pixel{10, 20}));
    EXPECT_TRUE((point.second == Pixel{10, 20}));
}

// Where the picture cannot show the field: no arrows or "—" texts, never an undefined conversion.
TEST(VectorPlot, DegenerateCases) {
    struct Case {
        const char* what;
        void (*change)(CQuellorDoc&);
        bool arrows;
        const char* scale;
        const char* total; // box 5 of the resultant command
    };
    const Case cases[] = {
        {"no field (all potentials zero)",
         [](CQuellorDoc& d) {
             for (double& u : d.m_wirePotential)
                 u = 0;
             d.ComputeCoefficients();
         },
         false, "—", "0.0"},
        {"point on the plot's edge (d = 0)", [](CQuellorDoc& d) { d.m_pointX = d.m_xMin; }, true, "—",
         nullptr},
        {"point on wire 1", [](CQuellorDoc& d) { d.m_pointX = 2, d.m_pointY = 4; }, true, nullptr, nullptr},
        {"point far outside", [](CQuellorDoc& d) { d.m_pointX = 1e30f; }, false, "—", nullptr},
        {"charges not finite", [](CQuellorDoc& d) { d.m_tau[1] = NAN; }, false, "—", "—"},
        {"infinite charge", [](CQuellorDoc& d) { d.m_tau[2] = INFINITY; }, false, "—", nullptr},
    };
    for (const Case& c : cases) {
        CQuellorDoc doc = DefaultDoc();
        c.change(doc);
        for (Command command : {Command::Resultant, Command::Charges, Command::Images}) {
            const VectorPlot plot(doc, kSquare, command);
            SCOPED_TRACE(std::string(c.what) + " command " + std::to_string(int(command)));
            EXPECT_EQ(plot.drawsArrows, c.arrows);
            if (c.scale) {
                EXPECT_EQ(plot.box[0].value, c.scale);
            } else {
                EXPECT_NE(plot.box[0].value, "—");
            }
            if (c.total && command == Command::Resultant) {
                EXPECT_EQ(plot.box[1].value, c.total);
            }
            for (const auto& arrow : plot.arrows)
                EXPECT_LE(std::abs(arrow.offset.x) + std::abs(arrow.offset.y), 2 * plot.room + 2);
        }
    }
    // d = 0: every arrow has zero length.
    CQuellorDoc doc = DefaultDoc();
    doc.m_pointX = doc.m_xMin;
    const VectorPlot edge(doc, kSquare, Command::Resultant);
    EXPECT_EQ(edge.room, 0);
    for (const auto& arrow : edge.arrows)
        EXPECT_TRUE((arrow.offset == Pixel{0, 0}));
}

} // namespace
