#pragma once

#include "CoreMessage.h"

#include <optional>
#include <string>

class BenchLayout;
class CoilModel;

// What a script asks of the bench: trackbar positions of the parameter dialog, the scale length, and
// presses of the Right arrow from the starting place. Values arrive as text and are checked here.
struct BenchOptions {
    std::optional<int> voltage;     // trackbar 1010, V
    std::optional<int> omega;       // trackbar 1012, rad/s
    std::optional<int> radius;      // trackbar 1015, cm
    std::optional<int> turns;       // trackbar 1016
    std::optional<int> scaleLength; // radio button 10, 20 or 30 cm
    int steps = 0;                  // Right arrow presses

    // Parses one option's value ("voltage", "omega", "radius", "turns", "scale", "steps"); an empty
    // message means it was accepted, otherwise it tells what is allowed.
    CoreMessage Set(const std::string& name, const std::string& value);
    bool ChangesParameters() const { return voltage || omega || radius || turns || scaleLength; }
    // The parameter dialog as the student would use it: each given trackbar moved there, the radio
    // button clicked, then OK. Nothing happens when no parameter is given.
    void ApplyParameters(CoilModel& model, double& scaleLength) const;

    // A whole number without sign or decimals beyond an optional leading minus.
    static std::optional<int> ParseInteger(const std::string& text);
};
