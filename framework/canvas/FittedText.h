#pragma once

#include "Canvas.h"

#include <QString>

#include <optional>
#include <vector>

// A text written into a box: in the canvas's current font when its cell fits the box from the given
// top-left corner, otherwise in the largest smaller height of the same face and weight that fits, or not
// at all when no height does. The box is the pixels a null-pen rectangle of it fills (its right and
// bottom rows left out), so the text covers nothing beside its box.
class FittedText {
public:
    // The font to write text in at topLeft inside box, or none; the canvas keeps its current font.
    static std::optional<Font> FontFor(Canvas& dc, Point topLeft, const QString& text, const Rect& box);
    // Writes text at topLeft in that font; the canvas keeps its current font.
    static void TextOut(Canvas& dc, Point topLeft, const QString& text, const Rect& box);
    // Writes text centred in box: its words wrapped into lines no wider than the box, each line centred,
    // the lines together centred in its height; in the current font when they fit, otherwise in the
    // largest smaller height that fits (a word wider than the box at every height is not written). The
    // pictures' captions and labels, drawn in the program's language over word-free bitmaps.
    static void Centred(Canvas& dc, const QString& text, const Rect& box);
    // The lines of text wrapped at its spaces to at most width pixels each in the current font, or none
    // when a word is wider.
    static std::optional<std::vector<QString>> Wrapped(const Canvas& dc, const QString& text, int width);
};
