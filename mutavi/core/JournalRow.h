#pragma once

#include <cmath>

// One reading of the bench as the student writes it down: the meters' values as they are shown, the
// mutual inductance measured from them, the bench's parameters, and Maxwell's exact M beside it.
struct JournalRow {
    double distance = 0;               // X as the bench shows it, cm
    double voltage1 = 0;               // U1 as V1 shows it, V
    double omega = 0;                  // ω, 1/s
    double current1 = 0;               // I1 as A1 shows it, A
    double voltage2 = 0;               // U2 as V2 shows it, V
    double mutual = std::nan("");      // M = U2 / (ω·I1) from the shown values, H; NaN while I1 reads 0
    double radius = 0;                 // common radius of the coils, cm
    double turns = 0;                  // common number of turns
    double scaleLength = 0;            // length of the measuring scale, cm
    double mutualExact = std::nan(""); // Maxwell's M at the coil's true X, H
    bool exactModel = false;           // the meters followed the exact model when the row was taken

    // Rows of one series: the same U1, ω, I1, radius, turns, scale length and model.
    bool SameParameters(const JournalRow& other) const {
        return voltage1 == other.voltage1 && omega == other.omega && current1 == other.current1 &&
               radius == other.radius && turns == other.turns && scaleLength == other.scaleLength &&
               exactModel == other.exactModel;
    }
};
