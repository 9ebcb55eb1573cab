#pragma once

#include "CommandResources.h"

#include <QFont>
#include <QIcon>

#include <cstddef>

// The toolbar's button faces: each the strip's cell (the grey face, free of words) with its caption
// written in the program's language, centred in black, at one and at two device pixels per pixel (the
// caption sharp at both, the face from the strip's sharper variant when it has one). A
// caption wider than the strip's button widens every button alike, so the buttons stay one size.
class ToolbarFaces {
public:
    static QFont CaptionFont(); // Liberation Sans, 12 px, not smoothed (the old 16-colour faces)
    // Width of every button: the strip's, or the widest caption and a margin of 4 px on each side.
    static int ButtonWidth(const ToolbarLayout& toolbar);
    static QIcon Face(const ToolbarLayout& toolbar, std::size_t index, int width);

private:
    static QImage FaceImage(const ToolbarLayout& toolbar, std::size_t index, int width, int scale);
};
