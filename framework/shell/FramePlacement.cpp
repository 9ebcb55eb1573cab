/*
 * Computes window rectangles with the window manager's decoration counted in, and applies them.
 * FitOnScreen joins the steps: it takes the screen's available area and the best known margins,
 * has FittedGeometry find the client rectangle, and passes the frame's corner to Place.
 */
#include "FramePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QRect FramePlacement::ClientGeometry(const QRect& area, const QMargins& frame) {
    const QRect client = area.marginsRemoved(frame);
    // A decoration as large as the area still leaves a client of one pixel.
    return QRect(client.topLeft(), QSize(std::max(1, client.width()), std::max(1, client.height())));
}

QRect FramePlacement::FittedGeometry(const QRect& area, const QMargins& frame, QSize wanted) {
    const QRect room = ClientGeometry(area, frame);
    const QSize size(std::clamp(wanted.width(), 1, room.width()),
                     std::clamp(wanted.height(), 1, room.height()));
    const QSize outer = size.grownBy(frame);
    // Area 1000x800 at (0,0), margins 5 left, right and bottom and 30 on top, wanted 600x900: the
    // room is 990x765, the client 600x765, the outer frame 610x800. The frame goes to (195,0) and
    // the client to (200,30).
    const QPoint frameTopLeft(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                              area.top() + std::max(0, (area.height() - outer.height()) / 2));
    return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size);
}

void FramePlacement::Place(QWidget& window, QPoint frameTopLeft, QSize clientSize) {
    window.resize(clientSize);
    if (QWindow* handle = window.windowHandle(); handle && window.isVisible())
        handle->setFramePosition(frameTopLeft); // move() of a shown window would place its client there
    else
        window.move(frameTopLeft); // before the native window exists, move() places the frame
}

namespace {

QMargins Decoration(const QWidget& window) {
    // Null margins mean that none are reported yet, so the search goes on to the parent's
    // top-level window; when no window has any, the decoration counts as zero.
    for (const QWidget* w = &window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w->windowHandle() && w->isVisible() && !w->windowHandle()->frameMargins().isNull())
            return w->windowHandle()->frameMargins();
    return {};
}

} // namespace

void FramePlacement::FitOnScreen(QWidget& window, QSize wanted) {
    const QWidget* anchor = window.parentWidget() ? window.parentWidget()->window() : &window;
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = Decoration(window);
    const QRect client = FittedGeometry(screen->availableGeometry(), frame, wanted);
    Place(window, client.topLeft() - QPoint(frame.left(), frame.top()), client.size());
}
