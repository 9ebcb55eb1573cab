#pragma once

#include "Canvas.h"

#include <QString>

#include <optional>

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
};
