/*
 * Chooses where the journal docks and shows it there. The bench's height at a given width comes in
 * as a function, so the choice needs no widget and rests on sizes alone. Dismissing the pane hides
 * the dock and gives the keyboard back to the bench.
 */
#include "JournalDock.h"

#include "JournalWindow.h"

#include <QMainWindow>

#include <algorithm>

JournalDock::Place JournalDock::ChoosePlace(QSize central, const std::function<int(int width)>& benchHeight) {
    // In an area of 1000 by 800 with a bench 500 high, 294 px remain and the journal goes below.
    // With a bench 650 high only 144 remain, so it goes to the right; the bench still fits at full
    // width, which leaves 0 px, and kMinWidth makes it 320.
    const int below = central.height() - benchHeight(central.width()) - kGap;
    if (below >= kMinHeight)
        return {Qt::BottomDockWidgetArea, below};
    // The widest bench whose height fits the area; the bench's height grows with its width.
    int lo = 1;
    int hi = central.width();
    while (lo < hi) {
        // Rounded up: with lo 4 and hi 5, rounding down would give 4 again and lo = mid would loop
        // forever.
        const int mid = (lo + hi + 1) / 2;
        if (benchHeight(mid) + kGap <= central.height())
            lo = mid;
        else
            hi = mid - 1;
    }
    return {Qt::RightDockWidgetArea, std::max(kMinWidth, central.width() - lo)};
}

JournalDock::JournalDock(QMainWindow* frame)
    : QDockWidget(frame), m_frame(frame), m_pane(new JournalWindow(this)) {
    setObjectName(QStringLiteral("journal"));
    setWindowTitle(tr("Journal"));
    setWidget(m_pane);
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    setFocusPolicy(Qt::NoFocus);
    frame->addDockWidget(Qt::BottomDockWidgetArea, this);
    hide();
    connect(m_pane, &JournalWindow::dismissed, this, [this] {
        hide();
        if (QWidget* bench = m_frame->centralWidget())
            bench->setFocus();
    });
}

void JournalDock::ShowBeside(QSize central, const std::function<int(int width)>& benchHeight) {
    // A dock already on screen keeps the place and size the user gave it; a floating one, below,
    // is shown where it floats.
    if (isVisible())
        return;
    if (!isFloating()) {
        const Place place = ChoosePlace(central, benchHeight);
        m_frame->addDockWidget(place.area, this);
        show();
        m_frame->resizeDocks({this}, {place.size},
                             place.area == Qt::BottomDockWidgetArea ? Qt::Vertical : Qt::Horizontal);
        return;
    }
    show();
}
