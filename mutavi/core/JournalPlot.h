#pragma once

#include "CoreMessage.h"
#include "Journal.h"

#include <string>
#include <vector>

class BenchLayout;
class CoilModel;

struct PlotPoint {
    double x = 0; // X, cm
    double y = 0; // M, H
};

// One curve or set of points of the plot. A curve is drawn piece by piece: the course's f(k²) jumps
// where its pieces meet, so its curve is broken there.
struct PlotSeries {
    enum class Kind { Measured, Model, Exact };
    Kind kind = Kind::Measured;
    CoreMessage name; // the legend's text
    std::vector<std::vector<PlotPoint>> pieces;
    int set = -1; // the measured set (0, 1, ...) whose points or parameters these are; -1: the bench's
};

// The plot of M against X: the journal's points, one series per set of parameters in the order the
// sets first appear, then for each of the first kLegendSeries sets the course's model and Maxwell's
// exact M with that set's radius and turns, over the whole travel of the coil on the bench (and out to
// any point beyond it); a
// journal without rows gets the two curves of the bench's present parameters.
class JournalPlot {
public:
    static constexpr int kSamples = 400;    // points of each curve over the travel
    static constexpr int kLegendSeries = 8; // measured series the legend lists by name; the rest are counted

    static JournalPlot Build(const Journal& journal, const CoilModel& model, const BenchLayout& layout);
    // The plot of the journal with that row appended: the point added to its set's series (a new set's
    // series after the others), the ranges fitted again; the same as building the plot afresh. False,
    // and nothing changed, for a row that starts a set the legend names: its curves need the plot built
    // afresh.
    bool AddReading(const JournalRow& row);
    static CoreMessage SeriesName(const JournalRow& row);

    std::vector<PlotSeries> series;
    double xMin = 0, xMax = 1; // cm
    double yMin = 0, yMax = 1; // H

private:
    // The first row of each set, in the order the sets first appear.
    std::vector<JournalRow> AddMeasured(const Journal& journal);
    void AddCurves(const CoilModel& model, double from, double to, int set);
    void FitRanges();

    std::vector<JournalRow> m_seriesRows; // the first row of each measured series, in their order
};
