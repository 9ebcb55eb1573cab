#include "ShownNumber.h"

#include <cmath>

namespace {

// 10^n, exact for n up to 22.
double PowerOfTen(int n) {
    double power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

// value · 10^scale.
double Scaled(double value, int scale) {
    return scale >= 0 ? value * PowerOfTen(scale) : value / PowerOfTen(-scale);
}

// value rounded to the nearest multiple of 10^−scale.
float RoundedAt(double value, int scale) {
    const double whole = std::nearbyint(Scaled(value, scale));
    return static_cast<float>(scale >= 0 ? whole / PowerOfTen(scale) : whole * PowerOfTen(-scale));
}

} // namespace

float ShownNumber::WithDecimals(float value, int decimals) {
    if (!std::isfinite(value))
        return value;
    return RoundedAt(value, decimals);
}

float ShownNumber::WithSignificantDigits(float value, int digits) {
    if (value == 0 || !std::isfinite(value))
        return value;
    const double magnitude = std::fabs(double(value));
    // The decimal exponent e of the leading digit: 10^(digits−1) ≤ |value| · 10^(digits−1−e) < 10^digits.
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    while (Scaled(magnitude, digits - 1 - exponent) >= PowerOfTen(digits))
        ++exponent;
    while (Scaled(magnitude, digits - 1 - exponent) < PowerOfTen(digits - 1))
        --exponent;
    return RoundedAt(value, digits - 1 - exponent);
}
