#include "JournalPlotView.h"

#include "JournalPlotDrawing.h"

#include <utility>

JournalPlotView::JournalPlotView(QWidget* parent) : CanvasView(parent) {
    setMinimumSize(480, 320);
}

void JournalPlotView::SetPlot(JournalPlot plot) {
    m_plot = std::move(plot);
    invalidate();
}

void JournalPlotView::OnDraw(Canvas& dc) {
    JournalPlotDrawing::Draw(dc, m_plot, clientRect(), kTextHeight);
}
