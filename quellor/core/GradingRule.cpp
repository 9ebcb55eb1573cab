/*
 * Measures how far a student's potentials lie from the computed ones, in functions that keep no
 * state. Acceptance rests on ExtremeError and LineError, which choose different divisors, while
 * Deviation and DeviationPercent only describe the distance. Floats are widened to double before
 * they are subtracted.
 */
#include "GradingRule.h"

#include <cmath>

namespace GradingRule {

double ExtremeError(float entered, float computed, float otherComputed) {
    const double error = std::fabs(double(entered) - double(computed));
    if (computed != 0)
        return error / std::fabs(double(computed));
    // Entered 10 against a computed 0 with the other extreme at 400 gives 10 / 400 = 0.025.
    const double range = std::fabs(double(computed) - double(otherComputed));
    if (range != 0)
        return error / range;
    return error == 0 ? 0.0 : INFINITY;
}

bool ExtremesAccepted(float enteredMax, float enteredMin, float computedMax, float computedMin) {
    return ExtremeError(enteredMax, computedMax, computedMin) < kExtremeTolerance &&
           ExtremeError(enteredMin, computedMin, computedMax) < kExtremeTolerance;
}

LineErrors LineError(float computed, float entered, float enteredMax, float enteredMin) {
    const double e = std::fabs(double(computed) - double(entered));
    const double range = std::fabs((double(enteredMax) - double(enteredMin)) + kOffset);
    // Entry 10, computed 40, range 400: 30/10 = 3 fails, but 30/400 = 0.075 passes.
    return {e / std::fabs(double(entered) + kOffset), e / range};
}

double Deviation(float entered, float computed) {
    const double error = std::fabs(double(entered) - double(computed));
    if (computed != 0)
        return error / std::fabs(double(computed));
    return error == 0 ? 0.0 : INFINITY;
}

double DeviationPercent(float entered, float computed) {
    return std::nearbyint(Deviation(entered, computed) * 100);
}

} // namespace GradingRule
