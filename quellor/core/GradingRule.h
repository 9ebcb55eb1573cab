#pragma once

// The course's grading of the equipotential exercise: the student's maximum, minimum and eight line
// potentials against the computed ones (volts). Every comparison is strict.
//
// - An extreme is accepted within 40 % of the computed value, |entered − computed| / |computed| < 0.4;
//   a computed extreme of exactly 0 V is measured against the computed range instead, and with a zero
//   range only an exact entry counts.
// - A line potential is accepted within 30 % of the entry itself, e / |entered + 0.0001| < 0.3, or else
//   within 10 % of the student's own range, e / |(max − min) + 0.0001| < 0.1, with
//   e = |computed − entered|. The 0.0001 V is a single-precision constant (9.99999974737875e-05).
namespace GradingRule {

constexpr double kExtremeTolerance = 0.4;   // of the computed extreme
constexpr double kLineOwnTolerance = 0.3;   // of the entered line potential
constexpr double kLineRangeTolerance = 0.1; // of the student's entered range
constexpr float kOffset = 0.0001f;          // V

// The relative error of an entered extreme; otherComputed is the other computed extreme.
double ExtremeError(float entered, float computed, float otherComputed);
bool ExtremesAccepted(float enteredMax, float enteredMin, float computedMax, float computedMin);

// A line entry's two relative errors: against the entry itself and against the student's range.
struct LineErrors {
    double ofEntry;
    double ofRange;
    bool Accepted() const { return ofEntry < kLineOwnTolerance || ofRange < kLineRangeTolerance; }
};
LineErrors LineError(float computed, float entered, float enteredMax, float enteredMin);

// How far an entry is off, as the window and the report tell the student: |entered − computed| /
// |computed| (0.12 for 12 %); against a computed 0 V only an exact entry is 0, any other is infinite.
// It says by how much, not whether: acceptance stays the rules above.
double Deviation(float entered, float computed);
// The deviation as every screen and table shows it: in whole per cent, rounded to nearest (a tie to
// even), infinite where Deviation is.
double DeviationPercent(float entered, float computed);

} // namespace GradingRule
