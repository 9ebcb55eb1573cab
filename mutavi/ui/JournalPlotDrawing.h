#pragma once

#include "JournalPlot.h"

#include "Canvas.h"

#include <vector>

// Draws the plot of M against X through a canvas into a rectangle: the axes with their ticks, labels
// and titles with units, every measured set in its own colour (its points as discs, its course's model
// as a solid line and its Maxwell's curve as a dashed one), and the legend. The unit is the text height in
// pixels; every size follows from it, so the same drawing serves the window and a printed page.
class JournalPlotDrawing {
public:
    static void Draw(Canvas& dc, const JournalPlot& plot, const Rect& area, int unit);
    // The colour of a series: its set's, from a cycle of eight; without a set (the bench's own curves)
    // red for the model, dark green for the exact curve.
    static Rgb ColorOf(const PlotSeries& series);
    // A tick step of 1, 2 or 5 times a power of ten giving about `count` steps over the span.
    static double TickStep(double span, int count);
    // The ticks of an axis from low to high: the multiples of TickStep(high − low, count) between them, in
    // closed form and at most 2·count + 1 of them (none for an empty or infinite span).
    static std::vector<double> Ticks(double low, double high, int count);
};
