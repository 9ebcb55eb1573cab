#pragma once

#include <QFont>

struct Font;

// Turns a canvas font into a Qt font whose character cell (ascent + descent) is the font's height in
// pixels, as the old platform's positive font heights meant. Results are cached per font.
class FontResolver {
public:
    static QFont Resolve(const Font& font);
    // The character cell in pixels: the font's height (a text's extent and its opaque background). The
    // resolved Qt font's own cell is at most this tall.
    static int CellHeight(const Font& font);
};
