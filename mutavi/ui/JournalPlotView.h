#pragma once

#include "JournalPlot.h"

#include "CanvasView.h"

// The plot of M against X under the journal's table.
class JournalPlotView : public CanvasView {
    Q_OBJECT
public:
    static constexpr int kTextHeight = 14; // px

    explicit JournalPlotView(QWidget* parent = nullptr);

    void SetPlot(JournalPlot plot);
    const JournalPlot& plot() const { return m_plot; }
    // The plot's text alternative, its accessible description.
    static QString Description(const JournalPlot& plot);

protected:
    void OnDraw(Canvas& dc) override;

private:
    JournalPlot m_plot;
};
