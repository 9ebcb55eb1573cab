#pragma once

// The value a float reads back as after an edit showed it: what OK of the parameter dialog reads from
// its edits, for the bench options that run the dialog's arithmetic without a window. Exact for the
// dialog's values (magnitudes from 1e-7 to 1e7): the float scaled by a power of ten is exact in double,
// is rounded half to even as printf rounds, and is scaled back with one rounding as the text parser
// reads a decimal.
class ShownNumber {
public:
    // As "%.Nf" shows it, N = decimals.
    static float WithDecimals(float value, int decimals);
    // As "%.Ng" shows it, N = digits.
    static float WithSignificantDigits(float value, int digits);
};
