#include "JournalPlotView.h"

#include "JournalPlotDrawing.h"

#include "CoreMessageText.h"

#include <QStringList>

#include <utility>

JournalPlotView::JournalPlotView(QWidget* parent) : CanvasView(parent) {
    setMinimumSize(480, 320);
    setAccessibleName(tr("Plot of M against X"));
}

void JournalPlotView::SetPlot(JournalPlot plot) {
    m_plot = std::move(plot);
    m_redraw.Request();
}

bool JournalPlotView::AddReading(const JournalRow& row) {
    if (!m_plot.AddReading(row))
        return false;
    m_redraw.Request();
    return true;
}

// The plot in words: its axes' ranges (M in mH as drawn), then each series with its measured points
// "(X cm; M mH)" or, for a model's curve, its name alone.
QString JournalPlotView::Description(const JournalPlot& plot) {
    constexpr double kMilli = 1e3; // mH per H
    QStringList parts;
    parts << tr("X from %1 to %2 cm, M from %3 to %4 mH")
                 .arg(plot.xMin, 0, 'f', 2)
                 .arg(plot.xMax, 0, 'f', 2)
                 .arg(plot.yMin * kMilli, 0, 'g', 4)
                 .arg(plot.yMax * kMilli, 0, 'g', 4);
    for (const PlotSeries& series : plot.series) {
        QString text = CoreMessageText(series.name);
        if (series.kind == PlotSeries::Kind::Measured) {
            QStringList points;
            for (const std::vector<PlotPoint>& piece : series.pieces)
                for (const PlotPoint& p : piece)
                    points << QStringLiteral("(%1; %2)").arg(p.x, 0, 'f', 2).arg(p.y * kMilli, 0, 'g', 4);
            text += QStringLiteral(": ") + points.join(QStringLiteral(", "));
        }
        parts << text;
    }
    return parts.join(QStringLiteral(". "));
}

void JournalPlotView::OnDraw(Canvas& dc) {
    JournalPlotDrawing::Draw(dc, m_plot, clientRect(), kTextHeight);
}
