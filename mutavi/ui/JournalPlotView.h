#pragma once

#include "JournalPlot.h"

#include "CanvasView.h"
#include "FrameThrottle.h"

// The plot of M against X under the journal's table.
class JournalPlotView : public CanvasView {
    Q_OBJECT
public:
    static constexpr int kTextHeight = 14; // px

    explicit JournalPlotView(QWidget* parent = nullptr);

    // The plot from now on, drawn at once unless it was drawn less than a frame ago: then at the
    // frame's end, once for all the changes in between.
    void SetPlot(JournalPlot plot);
    // The plot with the journal's new last row added (JournalPlot::AddReading), drawn as SetPlot draws.
    // False when the plot must be built afresh (JournalPlot::AddReading).
    bool AddReading(const JournalRow& row);
    const JournalPlot& plot() const { return m_plot; }
    // The plot's text alternative, its accessible description.
    static QString Description(const JournalPlot& plot);

protected:
    void OnDraw(Canvas& dc) override;

private:
    JournalPlot m_plot;
    // The drawing and the text alternative, once a frame.
    FrameThrottle m_redraw{[this] {
        setAccessibleDescription(Description(m_plot));
        invalidate();
    }};
};
