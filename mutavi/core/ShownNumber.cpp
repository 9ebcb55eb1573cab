/*
 * Rounds a float to what its printed text holds: 2.34567 under "%6.3f" becomes 2.346.
 */
#include "ShownNumber.h"

#include <cstdio>
#include <cstdlib>

float ShownNumber::ReadBack(float value, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, double(value));
    return static_cast<float>(std::strtod(text, nullptr));
}
