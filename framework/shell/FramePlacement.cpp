#include "FramePlacement.h"

#include <algorithm>

QRect FramePlacement::ClientGeometry(const QRect& area, const QMargins& frame) {
    const QRect client = area.marginsRemoved(frame);
    // A decoration as large as the area still leaves a client of one pixel.
    return QRect(client.topLeft(), QSize(std::max(1, client.width()), std::max(1, client.height())));
}
