#pragma once

#include "Dialog.h"

#include <QSize>

// The dialog as shown keeps its template's arrangement: every control at its template place in units
// of one horizontal and one vertical factor (DialogUnits::WithFactors), so frames still hold what they
// held, labels stay in front of or over their fields, order along rows and columns stays and nothing
// comes to lie on anything. The horizontal factor grows, for the whole dialog at once, just enough for
// the texts shown: the caption in the window's title bar, a static's, a button's, a radio button's or a
// group's text, an edit's value and the
// values the dialog said it will show in it (Dialog::ReserveText), and an entry edit's room for
// kEntryCharacters digits. The vertical factor grows just enough for the controls below a picture the
// dialog paints (Dialog::PictureArea) to begin under it. On a screen too small for the entry edits'
// room, that room gives way down to the texts and values themselves, never below the template.
class DialogLayout {
public:
    static constexpr int kEntryCharacters = 10; // digits an entry edit has room for at least
    static constexpr int kPictureGap = 2;       // px between a painted picture and a control below it
    // Square title-bar places a window manager takes beside the caption: the icon, minimise, maximise
    // and close (most draw them whatever the dialog asks for), and one for the padding between them.
    static constexpr int kTitleBarPlaces = 5;

    // The units for dialog as it is filled now: its base units with the least factors, none below
    // floor's, on a screen whose dialog may take available pixels (an empty size: no limit).
    static DialogUnits Fit(const Dialog& dialog, const DialogUnits& floor, QSize available);

private:
    // Pixels the control needs for its text and chrome; 0 if it shows none.
    static int NeededWidth(const Dialog& dialog, const Dialog::Control& control, bool withEntryRoom);
    // Pixels the title bar needs for the caption in a bold face of the dialog's font beside its places.
    static int CaptionWidth(const Dialog& dialog);
    static double FactorX(const Dialog& dialog, const DialogUnits& base, bool withEntryRoom);
    static double FactorY(const Dialog& dialog, const DialogUnits& units);
};
