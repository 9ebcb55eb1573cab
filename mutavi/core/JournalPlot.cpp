#include "JournalPlot.h"

#include "BenchLayout.h"
#include "BenchSweep.h"
#include "BenchTexts.h"
#include "CoilModel.h"
#include "TranslatableText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

std::string JournalPlot::SeriesName(const JournalRow& row) {
    return "Measured: R = " + BenchTexts::Format("%g", row.radius) +
           " cm, W = " + BenchTexts::Format("%g", row.turns) +
           ", U1 = " + BenchTexts::Format("%g", row.voltage1) +
           " V, ω = " + BenchTexts::Format("%g", row.omega) + " 1/s, scale " +
           BenchTexts::Format("%g", row.scaleLength) + " cm" + (row.exactModel ? ", exact model" : "");
}

JournalPlot JournalPlot::Build(const Journal& journal, const CoilModel& model, const BenchLayout& layout) {
    JournalPlot plot;
    plot.AddMeasured(journal);
    const std::vector<int> shifts = BenchSweep::Shifts(layout);
    plot.AddCurves(model, layout.m_x0 + shifts.front() * layout.m_cmPerPixel,
                   layout.m_x0 + shifts.back() * layout.m_cmPerPixel);
    plot.FitRanges();
    return plot;
}

namespace {

// A row's parameters as SameParameters compares them, in a strict order (0 and −0 alike).
using SeriesKey = std::array<std::uint64_t, 7>;

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
}

SeriesKey KeyOf(const JournalRow& row) {
    return {Bits(row.voltage1), Bits(row.omega),       Bits(row.current1),           Bits(row.radius),
            Bits(row.turns),    Bits(row.scaleLength), std::uint64_t(row.exactModel)};
}

} // namespace

void JournalPlot::AddMeasured(const Journal& journal) {
    std::map<SeriesKey, std::size_t> seriesOf; // each set of parameters' series, found in log n
    for (const JournalRow& row : journal.rows()) {
        const auto [place, added] = seriesOf.try_emplace(KeyOf(row), series.size());
        if (added)
            series.push_back({PlotSeries::Kind::Measured, SeriesName(row), {{}}});
        if (std::isfinite(row.mutual))
            series[place->second].pieces.front().push_back({row.distance, row.mutual});
    }
}

void JournalPlot::AddCurves(const CoilModel& model, double from, double to) {
    PlotSeries course{PlotSeries::Kind::Model, LAB_TRANSLATE_NOOP("JournalPlot", "Course model, f(k²)"), {}};
    PlotSeries exact{PlotSeries::Kind::Exact, LAB_TRANSLATE_NOOP("JournalPlot", "Maxwell's exact M"), {{}}};
    int lastPiece = -2;
    for (int i = 0; i <= kSamples; ++i) {
        CoilModel at = model;
        at.m_exact = false; // the course's curve whichever model the meters follow
        at.m_distance = from + (to - from) * i / kSamples;
        at.ComputeU2();
        const int piece = CoilModel::ReferencePiece(at.m_k2);
        if (piece != lastPiece || course.pieces.empty())
            course.pieces.emplace_back();
        lastPiece = piece;
        course.pieces.back().push_back({at.m_distance, at.m_mutual});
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
    if (xLow < xHigh) {
        xMin = std::floor(xLow);
        xMax = std::ceil(xHigh);
    }
    yMin = 0;
    yMax = yHigh > 0 ? yHigh * 1.05 : 1e-3;
}
