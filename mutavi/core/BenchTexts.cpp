/*
 * Turns readings into the fixed-width text of the instruments and back into numbers, so a value
 * sent through both comes out rounded as displayed.
 */
#include "BenchTexts.h"

#include <cstdio>
#include <cstdlib>

std::string BenchTexts::Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string BenchTexts::Distance(double x) {
    return kDistanceName + DistanceValue(x);
}
std::string BenchTexts::DistanceValue(double x) {
    return Format("%6.2f  ", x);
}
std::string BenchTexts::Voltage1(double u1) {
    return Format("%4.2f ", u1);
}
std::string BenchTexts::Current1(double i1) {
    return Format("%4.2f ", i1);
}
std::string BenchTexts::Voltage2(double u2) {
    return Format("%6.2f", u2);
}

std::string BenchTexts::RulerLabel(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%2i ", value);
    return text;
}

// Starting at the first sign, digit or point skips "X = " and the padding; strtod then stops at
// the trailing blanks. Text without such a character gives 0.
double BenchTexts::ShownValue(const std::string& text) {
    const std::size_t start = text.find_first_of("+-0123456789.");
    return start == std::string::npos ? 0 : std::strtod(text.c_str() + start, nullptr);
}
