#pragma once

#include "CanvasRecording.h"

// The work picture's colours for paper: the black strips and the panels' green and grey boxes white or
// nearly so, white lines and texts black, the green and grey lines darker; red, blue and the ground's
// brown as they are. A picture drawn for the screen is replayed through it.
class PaperPalette {
public:
    static Rgb Colour(Rgb colour, ColourRole role);
};
