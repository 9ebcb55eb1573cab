#pragma once

#include <QMargins>
#include <QRect>

// Where a frame that covers an area of the screen puts its client part: the window manager's
// decoration (title bar, borders: the frame margins) lies inside the area, and the client fills
// the rest.
class FramePlacement {
public:
    static QRect ClientGeometry(const QRect& area, const QMargins& frame);
};
