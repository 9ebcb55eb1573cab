#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where windows go on the screen, their window manager's decoration (title bar, borders: the frame
// margins) included.
class FramePlacement {
public:
    // A frame that covers an area: the decoration lies inside the area, and the client fills the rest.
    static QRect ClientGeometry(const QRect& area, const QMargins& frame);
    // A window of the wanted client size on an area: as large as wanted where the area allows, smaller
    // where it does not (the window then scrolls what it cannot show), the whole frame centred on the
    // area and never beyond its top-left corner.
    static QRect FittedGeometry(const QRect& area, const QMargins& frame, QSize wanted);

    // The frame's outer top-left corner at `frameTopLeft` and the client of that size, for a window not
    // shown yet (whose native window is not made yet) or one shown.
    static void Place(QWidget& window, QPoint frameTopLeft, QSize clientSize);
    // A top-level window of the wanted client size fitted to the available area of its screen: its
    // own decoration once shown, else its parent window's, stands for the one it will get.
    static void FitOnScreen(QWidget& window, QSize wanted);
};
