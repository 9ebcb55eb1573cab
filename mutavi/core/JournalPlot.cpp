/*
 * Builds the plot of M against X: the journal's measured points, the curves of both models, and
 * axis ranges that hold them all. Build adds the measured series first, then the curves for the
 * early sets, and fits the ranges last. AddReading extends a built plot in place and returns false
 * when the new row would need other curves. Both rely on one order: measured series lead the list,
 * and series number i belongs to the row at i in m_seriesRows.
 */
#include "JournalPlot.h"

#include "BenchLayout.h"
#include "BenchSweep.h"
#include "BenchTexts.h"
#include "CoilModel.h"
#include "TranslatableText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr const char* kContext = "JournalPlot";
} // namespace

CoreMessage JournalPlot::SeriesName(const JournalRow& row) {
    std::vector<CoreMessage> values;
    // The order of this list is the order of %1 to %5 in both texts below.
    for (const double value : {row.radius, row.turns, row.voltage1, row.omega, row.scaleLength})
        values.push_back(CoreMessage::Verbatim(BenchTexts::Format("%g", value)));
    if (row.exactModel)
        return {kContext,
                LAB_TRANSLATE_NOOP(
                    "JournalPlot",
                    "Measured: R = %1 cm, W = %2, U1 = %3 V, ω = %4 1/s, scale %5 cm, exact model"),
                std::move(values)};
    return {
        kContext,
        LAB_TRANSLATE_NOOP("JournalPlot", "Measured: R = %1 cm, W = %2, U1 = %3 V, ω = %4 1/s, scale %5 cm"),
        std::move(values)};
}

JournalPlot JournalPlot::Build(const Journal& journal, const CoilModel& model, const BenchLayout& layout) {
    JournalPlot plot;
    // Has to run before any AddCurves, because it takes the size of the series list as the number
    // of the next measured set.
    const std::vector<JournalRow> sets = plot.AddMeasured(journal);
    const std::vector<int> shifts = BenchSweep::Shifts(layout);
    // Shifts holds at least the starting 0, so front and back exist even when the coil cannot
    // move.
    double from = layout.m_x0 + shifts.front() * layout.m_cmPerPixel;
    double to = layout.m_x0 + shifts.back() * layout.m_cmPerPixel;
    // Points beyond the travel (taken on another scale or window) by more than the shown X's rounding
    // widen the curves' span to them.
    constexpr double kShownX = 0.005; // cm
    for (const JournalRow& row : journal.rows()) {
        if (row.distance < from - kShownX)
            from = row.distance;
        if (row.distance > to + kShownX)
            to = row.distance;
    }
    // Without measurements the curves show the bench's own parameters; −1 ties them to no measured
    // set.
    if (sets.empty())
        plot.AddCurves(model, from, to, -1);
    // Sets from kLegendSeries onward are drawn as points only, without curves.
    for (std::size_t set = 0; set < sets.size() && set < std::size_t(kLegendSeries); ++set) {
        CoilModel of = model;
        const JournalRow& row = sets[set];
        // The radii and turns shape the curves; U1, ω and I1 do not enter M. What the row does not
        // carry stays as in the given model.
        of.m_radius1 = of.m_radius2 = row.radius;
        of.m_turns1 = of.m_turns2 = row.turns;
        of.m_voltage1 = row.voltage1;
        of.m_omega = row.omega;
        of.m_current1 = row.current1;
        plot.AddCurves(of, from, to, int(set));
    }
    plot.FitRanges();
    return plot;
}

std::vector<JournalRow> JournalPlot::AddMeasured(const Journal& journal) {
    std::vector<JournalRow> sets;
    const std::vector<std::size_t> of = journal.Series();
    for (std::size_t r = 0; r < journal.size(); ++r) {
        const JournalRow& row = journal.rows()[r];
        // Series numbers follow first appearance and the list holds only measured series so far,
        // so a number equal to its size marks a set not met before.
        if (of[r] == series.size()) {
            series.push_back({PlotSeries::Kind::Measured, SeriesName(row), {{}}, int(sets.size())});
            sets.push_back(row);
            m_seriesRows.push_back(row);
        }
        // A row whose M could not be measured still creates its series, but adds no point to it.
        if (std::isfinite(row.mutual))
            series[of[r]].pieces.front().push_back({row.distance, row.mutual});
    }
    return sets;
}

// The measured series come first, in the order their sets first appear; the curves after them. A
// session has a few sets: the row's is found among them one by one.
bool JournalPlot::AddReading(const JournalRow& row) {
    const auto found = std::find_if(m_seriesRows.begin(), m_seriesRows.end(),
                                    [&row](const JournalRow& first) { return first.SameParameters(row); });
    // For an unknown set this equals the count of measured series, which is both its number and
    // its place just ahead of the curves.
    const std::size_t index = std::size_t(found - m_seriesRows.begin());
    const bool named = index < std::size_t(kLegendSeries);
    // Returning here leaves the plot unchanged, without the row. Only a further set beyond the
    // named ones can be added in place.
    if (found == m_seriesRows.end() && (named || m_seriesRows.empty()))
        return false; // a new named set brings curves of its own (and the first replaces the bench's)
    if (found == m_seriesRows.end()) {
        // Inserting before the curves keeps the measured series in front. The set numbers held by
        // the curves stay valid, since no earlier measured series moves.
        series.insert(series.begin() + std::ptrdiff_t(index),
                      {PlotSeries::Kind::Measured, SeriesName(row), {{}}, int(index)});
        m_seriesRows.push_back(row);
    }
    if (std::isfinite(row.mutual))
        series[index].pieces.front().push_back({row.distance, row.mutual});
    FitRanges();
    return true;
}

void JournalPlot::AddCurves(const CoilModel& model, double from, double to, int set) {
    PlotSeries course{PlotSeries::Kind::Model,
                      {kContext, LAB_TRANSLATE_NOOP("JournalPlot", "Course model, f(k²)")},
                      {},
                      set};
    PlotSeries exact{PlotSeries::Kind::Exact,
                     {kContext, LAB_TRANSLATE_NOOP("JournalPlot", "Maxwell's exact M")},
                     {{}},
                     set};
    // ReferencePiece returns −1 to 5, so −2 differs from whatever the first sample gives.
    int lastPiece = -2;
    for (int i = 0; i <= kSamples; ++i) {
        CoilModel at = model;
        at.m_exact = false; // the course's curve whichever model the meters follow
        // Both ends are sampled, which makes kSamples + 1 points.
        at.m_distance = from + (to - from) * i / kSamples;
        at.ComputeU2();
        const int piece = CoilModel::ReferencePiece(at.m_k2);
        // Each change of interval opens a new piece, so no line joins the jumps of f: at k² = 0.4
        // it leaves 0.08 and goes on from 0.1.
        if (piece != lastPiece || course.pieces.empty())
            course.pieces.emplace_back();
        lastPiece = piece;
        course.pieces.back().push_back({at.m_distance, at.m_mutual});
        // Equal coils at X = 0 have no finite exact M, so that sample is left out and the curve
        // begins at the next one. ExactMutual does not depend on m_exact, which was cleared above.
        if (std::isfinite(at.ExactMutual()))
            exact.pieces.front().push_back({at.m_distance, at.ExactMutual()});
    }
    series.push_back(std::move(course));
    series.push_back(std::move(exact));
}

void JournalPlot::FitRanges() {
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow, yHigh = 0;
    for (const PlotSeries& s : series)
        for (const auto& piece : s.pieces)
            for (const PlotPoint& p : piece) {
                xLow = std::min(xLow, p.x);
                xHigh = std::max(xHigh, p.x);
                yHigh = std::max(yHigh, p.y);
            }
    // Fails when there are no points, as the infinities stay crossed, or when all share one X; the
    // former X range is then kept. Otherwise it widens to whole centimetres: 4.29 to 17.6 becomes
    // 4 to 18.
    if (xLow < xHigh) {
        xMin = std::floor(xLow);
        xMax = std::ceil(xHigh);
    }
    yMin = 0;
    // Leaves 5 % of room above the highest point; the fallback keeps the axis from having zero
    // height when no M is above 0.
    yMax = yHigh > 0 ? yHigh * 1.05 : 1e-3;
}
