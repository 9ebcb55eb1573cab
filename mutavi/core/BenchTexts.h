#pragma once

#include <string>

// The bench's readings as the student sees them (printf formats of the instruments).
class BenchTexts {
public:
    static std::string Distance(double x);      // "X = %6.2f  ": kDistanceName, then DistanceValue
    static std::string DistanceValue(double x); // "%6.2f  "
    static constexpr const char* kDistanceName = "X = ";
    static std::string Voltage1(double u1);   // "%4.2f "
    static std::string Current1(double i1);   // "%4.2f "
    static std::string Voltage2(double u2);   // "%6.2f"
    static std::string RulerLabel(int value); // "%2i "
    static std::string Format(const char* format, double value);
    // The number a reading's text shows ("X =   4.29  " is 4.29): what the student reads off the bench.
    static double ShownValue(const std::string& text);
};
