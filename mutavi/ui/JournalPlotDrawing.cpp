/*
 * Turns a plot's values into lines, discs and text on a canvas. Draw sets the font and text
 * colours, takes the margins off the area and makes a Mapping, through which the axes and the
 * series turn values into pixels; the legend uses only its frame. The axes come first, then the
 * series, and the legend last, over the curves. Ticks and their labels both rest on TickStep, so a
 * label has as many decimals as its step needs. Inductances are held in henries and shown in
 * millihenries.
 */
#include "JournalPlotDrawing.h"

#include "CoreMessageText.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr double kMilliHenriesPerHenry = 1000;
constexpr int kXTicks = 8; // about as many steps along each axis
constexpr int kYTicks = 6;

// A fraction of an axis in pixels of length `pixels`, kept within a frame's width either side of it
// (a point far outside stays off the plot without an overflow; NaN goes to the axis's start).
int Pixels(double fraction, int pixels) {
    // For 101 pixels, a fraction of 0.5 gives 50, 1 gives 100, the last pixel, and 1000 is cut to
    // 204. The clamp comes before lround, whose result must fit the integer.
    const double limit = 2.0 * (pixels + 1);
    const double value = fraction * (pixels - 1);
    return value == value ? int(std::lround(std::clamp(value, -limit, limit))) : 0;
}

// Holds the plot by reference, so it must not outlive the plot. The frame's right and bottom are
// exclusive.
struct Mapping {
    Rect frame;
    const JournalPlot& plot;
    int X(double x) const {
        return frame.left + Pixels((x - plot.xMin) / (plot.xMax - plot.xMin), frame.width());
    }
    int Y(double y) const {
        // Pixels run downwards, so the offset is taken from the bottom: yMin falls on the last
        // row, yMax on the top one.
        return frame.bottom - 1 - Pixels((y - plot.yMin) / (plot.yMax - plot.yMin), frame.height());
    }
};

QString Label(double value, double step) {
    // A step of 0.5 gives one decimal, 0.02 gives two, and 10 gives -1, raised to 0. The 1e-9
    // keeps a rounding error in the logarithm of a step such as 0.1 from adding a decimal.
    const int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)));
    return QString::number(value, 'f', decimals);
}

void DrawAxes(Canvas& dc, const Mapping& map, int unit) {
    const Rect& f = map.frame;
    dc.SelectPen(Stock::BlackPen());
    dc.SelectBrush(Stock::NullBrush());
    dc.Rectangle(f);
    const JournalPlot& plot = map.plot;
    const double xStep = JournalPlotDrawing::TickStep(plot.xMax - plot.xMin, kXTicks);
    for (const double x : JournalPlotDrawing::Ticks(plot.xMin, plot.xMax, kXTicks)) {
        dc.MoveTo(map.X(x), f.bottom - 1);
        dc.LineTo(map.X(x), f.bottom - 1 - unit / 2);
        const QString text = Label(x, xStep);
        dc.TextOut(map.X(x) - dc.GetTextExtent(text).width / 2, f.bottom + unit / 4, text);
    }
    // The steps are chosen in mH so that the labels are round in the unit shown: a yMax of 0.011 H
    // gives 11, a step of 2 and labels from 0 to 10. Each tick is turned back into henries for the
    // mapping.
    const double yHigh = plot.yMax * kMilliHenriesPerHenry;
    const double yStep = JournalPlotDrawing::TickStep(yHigh - plot.yMin * kMilliHenriesPerHenry, kYTicks);
    for (const double y : JournalPlotDrawing::Ticks(0, yHigh, kYTicks)) {
        const int py = map.Y(y / kMilliHenriesPerHenry);
        dc.MoveTo(f.left, py);
        dc.LineTo(f.left + unit / 2, py);
        const QString text = Label(y, yStep);
        dc.TextOut(f.left - unit / 3 - dc.GetTextExtent(text).width, py - unit / 2, text);
    }
    const QString xTitle =
        QCoreApplication::translate("JournalPlotDrawing", "X, distance between the coil centres (cm)");
    dc.TextOut(f.left + (f.width() - dc.GetTextExtent(xTitle).width) / 2, f.bottom + unit * 3 / 2, xTitle);
    dc.TextOut(f.left - unit * 4, f.top - unit * 3 / 2,
               QCoreApplication::translate("JournalPlotDrawing", "M, mutual inductance (mH)"));
}

// A curve's pen: the course's model solid, Maxwell's curve dashed, in the colour of its set.
Pen CurvePen(PlotSeries::Kind kind, Rgb color, int unit) {
    return {kind == PlotSeries::Kind::Exact ? PenStyle::Dash : PenStyle::Solid, std::max(1, unit / 7), color};
}

void DrawSeries(Canvas& dc, const Mapping& map, const PlotSeries& series, int unit) {
    const Rgb color = JournalPlotDrawing::ColorOf(series);
    if (series.kind == PlotSeries::Kind::Measured) {
        dc.SelectPen({PenStyle::Solid, 1, color});
        dc.SelectBrush(Stock::SolidBrush(color));
        const int r = std::max(2, unit / 3);
        // A measured series must have at least one piece, and its points are all in the first. The
        // + 1 makes up for the exclusive right and bottom edges: at unit 14 the radius is 4 and
        // the disc 9 px wide, centred on its point.
        for (const PlotPoint& p : series.pieces.front())
            dc.Ellipse(map.X(p.x) - r, map.Y(p.y) - r, map.X(p.x) + r + 1, map.Y(p.y) + r + 1);
        return;
    }
    dc.SelectPen(CurvePen(series.kind, color, unit));
    // Each piece starts with its own MoveTo, so no line joins it to the piece before.
    for (const std::vector<PlotPoint>& piece : series.pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (i == 0)
                dc.MoveTo(map.X(piece[i].x), map.Y(piece[i].y));
            else
                dc.LineTo(map.X(piece[i].x), map.Y(piece[i].y));
        }
    }
}

void DrawDisc(Canvas& dc, Rgb color, int x, int y, int unit) {
    const int r = std::max(2, unit / 3);
    dc.SelectPen({PenStyle::Solid, 1, color});
    dc.SelectBrush(Stock::SolidBrush(color));
    dc.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

void DrawStroke(Canvas& dc, const Pen& pen, int x, int y, int length) {
    dc.SelectPen(pen);
    dc.MoveTo(x, y);
    dc.LineTo(x + length, y);
}

// The first JournalPlot::kLegendSeries measured sets by name, each with its points' disc and its two
// curves' strokes in its colour, a line counting the other sets, then what the solid and the dashed
// stroke are (in the set's colours, or red and green for the bench's own curves without a journal).
void DrawLegend(Canvas& dc, const Mapping& map, int unit) {
    // At 2/5 of the frame's width, or further left as far as its longest name needs.
    int widest = 0, named = 0;
    // The count goes up only for measured series, as the first test ends the condition for the
    // others. Sets past the limit aren't named, so their names don't widen the legend.
    for (const PlotSeries& series : map.plot.series)
        if (series.kind != PlotSeries::Kind::Measured || ++named <= JournalPlot::kLegendSeries)
            widest = std::max(widest, dc.GetTextExtent(CoreMessageText(series.name)).width);
    // With unit 14, a frame from 70 to 570 and a widest name of 300 px, 2/5 of the width gives 270
    // but the name allows only 200. The text then starts at 263 and ends at 563, 7 px inside the
    // frame. The outer max keeps the legend from starting left of the frame.
    const int x =
        std::max(map.frame.left + unit / 2, std::min(map.frame.left + map.frame.width() * 2 / 5,
                                                     map.frame.right - unit / 2 - unit * 9 / 2 - widest));
    int y = map.frame.top + unit / 2;
    const int line = unit * 6 / 5;
    const int text = x + unit * 9 / 2;
    int measured = 0;
    std::vector<const PlotSeries*> curves;
    for (const PlotSeries& series : map.plot.series) {
        if (series.kind != PlotSeries::Kind::Measured) {
            if (series.set < 0)
                curves.push_back(&series);
            continue;
        }
        // Counting goes on past the limit, because the line after the loop needs the number of
        // sets left out.
        if (++measured > JournalPlot::kLegendSeries)
            continue;
        const Rgb color = JournalPlotDrawing::ColorOf(series);
        DrawDisc(dc, color, x + unit / 2, y + unit / 2, unit);
        DrawStroke(dc, CurvePen(PlotSeries::Kind::Model, color, unit), x + unit, y + unit / 2, unit * 3 / 2);
        DrawStroke(dc, CurvePen(PlotSeries::Kind::Exact, color, unit), x + unit * 5 / 2, y + unit / 2,
                   unit * 3 / 2);
        dc.TextOut(text, y, CoreMessageText(series.name));
        y += line;
    }
    if (const int more = measured - JournalPlot::kLegendSeries; more > 0) {
        dc.TextOut(text, y,
                   QCoreApplication::translate("JournalPlotDrawing", "more measured sets: %1").arg(more));
        y += line;
    }
    // Without curves of the bench's own, those of set 0 stand for every set's. The pointers lead
    // into the plot's series, which don't change during the drawing.
    if (curves.empty()) { // the strokes' meaning, drawn in black for every set
        for (const PlotSeries& series : map.plot.series)
            if (series.kind != PlotSeries::Kind::Measured && series.set == 0)
                curves.push_back(&series);
    }
    for (const PlotSeries* curve : curves) {
        const Rgb color = curve->set < 0 ? JournalPlotDrawing::ColorOf(*curve) : Rgb{0, 0, 0};
        DrawStroke(dc, CurvePen(curve->kind, color, unit), x + unit, y + unit / 2, unit * 3);
        dc.TextOut(text, y, CoreMessageText(curve->name));
        y += line;
    }
}

} // namespace

double JournalPlotDrawing::TickStep(double span, int count) {
    // Written as a negation so that NaN is caught too; 1 is a harmless step for the labels'
    // logarithm.
    if (!(span > 0) || !std::isfinite(span) || count < 1)
        return 1;
    const double raw = span / count;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    // A span of 23 over 8 steps gives 2.875, so 5 is chosen; a span of 60 gives 7.5, above all
    // three, and the step is 10.
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

std::vector<double> JournalPlotDrawing::Ticks(double low, double high, int count) {
    const double step = TickStep(high - low, count);
    if (!(high - low > 0) || !std::isfinite(high - low) || !(step > 0))
        return {};
    // The multiples k·step from ⌈low / step⌉ to ⌊high / step⌋: at most 2·count + 1 of them.
    const double first = std::ceil(low / step);
    // The 1e-9 keeps a tick at the very end: 0.3 / 0.1 comes out just under 3 in doubles and would
    // be floored to 2.
    const double last = std::floor(high / step + 1e-9);
    const double n = last - first + 1;
    // Checked while still a double, so that a NaN or huge count never reaches the conversion to
    // int.
    if (!(n >= 0 && n <= 2.0 * count + 1))
        return {};
    std::vector<double> ticks;
    for (int i = 0; i < int(n); ++i)
        ticks.push_back((first + i) * step);
    return ticks;
}

Rgb JournalPlotDrawing::ColorOf(const PlotSeries& series) {
    if (series.set < 0)
        return series.kind == PlotSeries::Kind::Exact ? Rgb{0, 128, 0} : Rgb{255, 0, 0};
    const Rgb sets[] = {{0, 0, 255},  {200, 0, 200}, {0, 150, 170}, {230, 120, 0},
                        {90, 90, 90}, {170, 0, 0},   {0, 130, 0},   {120, 60, 0}};
    // The set is not negative here, so the remainder is a valid index; set 8 gets the blue of set
    // 0 again.
    return sets[series.set % std::size(sets)];
}

void JournalPlotDrawing::Draw(Canvas& dc, const JournalPlot& plot, const Rect& area, int unit) {
    dc.SelectFont({"Liberation Sans", unit, 400, false, false});
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor({0, 0, 0});
    // The margins hold the labels and titles: at unit 14 an area of 480 by 320 leaves a frame of
    // 396 by 250. Below 4 units either way nothing is drawn.
    const Rect frame{area.left + unit * 5, area.top + unit * 2, area.right - unit, area.bottom - unit * 3};
    if (frame.width() < 4 * unit || frame.height() < 4 * unit)
        return;
    const Mapping map{frame, plot};
    DrawAxes(dc, map, unit);
    for (const PlotSeries& series : plot.series)
        DrawSeries(dc, map, series, unit);
    DrawLegend(dc, map, unit);
}
