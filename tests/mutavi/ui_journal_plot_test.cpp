// The journal's plot drawn for any journal the reader accepts: ticks in closed form (none for an
// empty or infinite span), a legend of at most JournalPlot::kLegendSeries sets by name and a line
// counting the others, every text inside the plot's area; the same drawing as a PNG without a warning.
#include "BenchLayout.h"
#include "CoilModel.h"
#include "ImageCanvas.h"
#include "Journal.h"
#include "JournalPlot.h"
#include "JournalPlotDrawing.h"
#include "RecordingCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Worked out by hand: the step is 1, 2 or 5 times a power of ten, at least span / count.
TEST(JournalPlotTicks, MultiplesOfTheStepBetweenTheEnds) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double low, high;
        int count;
        std::vector<double> ticks;
    } cases[] = {
        {0, 10, 8, {0, 2, 4, 6, 8, 10}},      // 10 / 8 = 1.25: step 2
        {2.1, 9.9, 8, {3, 4, 5, 6, 7, 8, 9}}, // 7.8 / 8 = 0.975: step 1
        {0, 0.0123, 6, {0, 0.005, 0.01}},     // 0.00205: step 0.005
        {0, 1e306, 5, {0, 2e305, 4e305, 6e305, 8e305, 1e306}},
        {-1e308, 1e308, 8, {}}, // the span overflows
        {0, inf, 8, {}},
        {5, 5, 8, {}},
        {std::nan(""), 1, 8, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> ticks = JournalPlotDrawing::Ticks(c.low, c.high, c.count);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.low << " " << c.high;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], std::fabs(c.ticks[i]) * 1e-12 + 1e-15) << c.low << " " << i;
    }
}

JournalPlot PlotOfSets(int sets) {
    CoilModel model;
    BenchLayout layout;
    layout.Prepare(900, 700, model);
    Journal journal;
    for (int i = 0; i < sets; ++i) {
        model.m_voltage1 = i + 1;
        model.m_current1 = CoilModel::CurrentOf(model.m_voltage1, 100, 0.1, model.m_omega);
        journal.Add(Journal::Reading(model, layout));
    }
    return JournalPlot::Build(journal, model, layout);
}

TEST(JournalPlotLegend, AtMostTheCapOfSetsByNameAndACount) {
    for (const int sets : {1, JournalPlot::kLegendSeries, JournalPlot::kLegendSeries + 1, 30}) {
        const JournalPlot plot = PlotOfSets(sets);
        Recording recording;
        RecordingCanvas dc(recording);
        const Rect area{0, 0, 900, 700};
        JournalPlotDrawing::Draw(dc, plot, area, 16);
        int named = 0, counted = 0;
        for (const DrawCall& call : recording) {
            if (call.kind != DrawCall::Kind::Text)
                continue;
            named += call.text.startsWith("Measured:");
            counted += call.text.startsWith("more measured sets: ");
            if (call.text.startsWith("more measured sets: ")) {
                EXPECT_EQ(call.text,
                          QString("more measured sets: %1").arg(sets - JournalPlot::kLegendSeries));
            }
            EXPECT_GE(call.rect.top, area.top) << call.text.toStdString();
            EXPECT_LE(call.rect.top + 16, area.bottom) << call.text.toStdString();
        }
        EXPECT_EQ(named, std::min(sets, JournalPlot::kLegendSeries)) << sets;
        EXPECT_EQ(counted, sets > JournalPlot::kLegendSeries ? 1 : 0) << sets;
    }
}

// A plot whose ranges no accepted journal gives still draws at once, without ticks.
TEST(JournalPlotDrawingTest, InfiniteRangesDrawWithoutTicks) {
    JournalPlot plot = PlotOfSets(2);
    plot.xMin = -1e308;
    plot.xMax = 1e308;
    plot.yMax = std::numeric_limits<double>::infinity();
    Recording recording;
    RecordingCanvas dc(recording);
    JournalPlotDrawing::Draw(dc, plot, {0, 0, 900, 700}, 16);
    EXPECT_LT(recording.size(), 3000u);
    QImage image(900, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageCanvas canvas(image);
    JournalPlotDrawing::Draw(canvas, PlotOfSets(30), {0, 0, 900, 700}, 16);
}

} // namespace
