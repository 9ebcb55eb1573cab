#include "JournalPlotDrawing.h"

#include "CoreMessageText.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMilliHenriesPerHenry = 1000;
constexpr int kXTicks = 8; // about as many steps along each axis
constexpr int kYTicks = 6;

// A fraction of an axis in pixels of length `pixels`, kept within a frame's width either side of it
// (a point far outside stays off the plot without an overflow; NaN goes to the axis's start).
int Pixels(double fraction, int pixels) {
    const double limit = 2.0 * (pixels + 1);
    const double value = fraction * (pixels - 1);
    return value == value ? int(std::lround(std::clamp(value, -limit, limit))) : 0;
}

struct Mapping {
    Rect frame;
    const JournalPlot& plot;
    int X(double x) const {
        return frame.left + Pixels((x - plot.xMin) / (plot.xMax - plot.xMin), frame.width());
    }
    int Y(double y) const {
        return frame.bottom - 1 - Pixels((y - plot.yMin) / (plot.yMax - plot.yMin), frame.height());
    }
};

QString Label(double value, double step) {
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

void DrawSeries(Canvas& dc, const Mapping& map, const PlotSeries& series, Rgb color, int unit) {
    if (series.kind == PlotSeries::Kind::Measured) {
        dc.SelectPen({PenStyle::Solid, 1, color});
        dc.SelectBrush(Stock::SolidBrush(color));
        const int r = std::max(2, unit / 3);
        for (const PlotPoint& p : series.pieces.front())
            dc.Ellipse(map.X(p.x) - r, map.Y(p.y) - r, map.X(p.x) + r + 1, map.Y(p.y) + r + 1);
        return;
    }
    dc.SelectPen({PenStyle::Solid, std::max(1, unit / 7), color});
    for (const std::vector<PlotPoint>& piece : series.pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (i == 0)
                dc.MoveTo(map.X(piece[i].x), map.Y(piece[i].y));
            else
                dc.LineTo(map.X(piece[i].x), map.Y(piece[i].y));
        }
    }
}

void DrawLegendMark(Canvas& dc, const PlotSeries& series, Rgb color, int x, int y, int unit) {
    if (series.kind == PlotSeries::Kind::Measured) {
        const int r = std::max(2, unit / 3);
        dc.SelectPen({PenStyle::Solid, 1, color});
        dc.SelectBrush(Stock::SolidBrush(color));
        dc.Ellipse(x + unit - r, y + unit / 2 - r, x + unit + r + 1, y + unit / 2 + r + 1);
    } else {
        dc.SelectPen({PenStyle::Solid, std::max(1, unit / 7), color});
        dc.MoveTo(x, y + unit / 2);
        dc.LineTo(x + 2 * unit, y + unit / 2);
    }
}

// The first JournalPlot::kLegendSeries measured series by name, a line counting the others, the curves.
void DrawLegend(Canvas& dc, const Mapping& map, int unit) {
    int y = map.frame.top + unit / 2;
    const int x = map.frame.left + map.frame.width() * 2 / 5;
    const int line = unit * 6 / 5;
    int measured = 0;
    for (const PlotSeries& series : map.plot.series) {
        const bool isMeasured = series.kind == PlotSeries::Kind::Measured;
        measured += isMeasured;
        if (isMeasured && measured > JournalPlot::kLegendSeries)
            continue;
        DrawLegendMark(dc, series, JournalPlotDrawing::ColorOf(series, measured - isMeasured), x, y, unit);
        dc.TextOut(x + unit * 5 / 2, y, CoreMessageText(series.name));
        y += line;
    }
    if (const int more = measured - JournalPlot::kLegendSeries; more > 0)
        dc.TextOut(x + unit * 5 / 2, y,
                   QCoreApplication::translate("JournalPlotDrawing", "more measured sets: %1").arg(more));
}

} // namespace

double JournalPlotDrawing::TickStep(double span, int count) {
    if (!(span > 0) || !std::isfinite(span) || count < 1)
        return 1;
    const double raw = span / count;
    const double power = std::pow(10, std::floor(std::log10(raw)));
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
    const double last = std::floor(high / step + 1e-9);
    const double n = last - first + 1;
    if (!(n >= 0 && n <= 2.0 * count + 1))
        return {};
    std::vector<double> ticks;
    for (int i = 0; i < int(n); ++i)
        ticks.push_back((first + i) * step);
    return ticks;
}

Rgb JournalPlotDrawing::ColorOf(const PlotSeries& series, int measuredIndex) {
    if (series.kind == PlotSeries::Kind::Model)
        return {255, 0, 0};
    if (series.kind == PlotSeries::Kind::Exact)
        return {0, 128, 0};
    const Rgb measured[] = {{0, 0, 255}, {200, 0, 200}, {0, 150, 170}, {230, 120, 0}, {90, 90, 90}};
    return measured[measuredIndex % 5];
}

void JournalPlotDrawing::Draw(Canvas& dc, const JournalPlot& plot, const Rect& area, int unit) {
    dc.SelectFont({"Liberation Sans", unit, 400, false, false});
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor({0, 0, 0});
    const Rect frame{area.left + unit * 5, area.top + unit * 2, area.right - unit, area.bottom - unit * 3};
    if (frame.width() < 4 * unit || frame.height() < 4 * unit)
        return;
    const Mapping map{frame, plot};
    DrawAxes(dc, map, unit);
    int measured = 0;
    for (const PlotSeries& series : plot.series) {
        DrawSeries(dc, map, series, ColorOf(series, measured), unit);
        measured += series.kind == PlotSeries::Kind::Measured;
    }
    DrawLegend(dc, map, unit);
}
