#pragma once

// The formats of the parameter dialog's edits, and the value a float reads back as after an edit showed
// it: what OK of the dialog reads from its edits, also for the bench options that run the dialog's
// arithmetic without a window.
class ShownNumber {
public:
    static constexpr const char* kOpening = "%.6g";     // every value edit as the dialog opens
    static constexpr const char* kMovedValue = "%6.3f"; // U1, I1, ω and the radius after a trackbar move
    static constexpr const char* kMovedTurns = "%5i";   // the turns after a trackbar move

    // printf's text of value in a floating-point format, read back as a decimal and rounded to float.
    static float ReadBack(float value, const char* format);
};
