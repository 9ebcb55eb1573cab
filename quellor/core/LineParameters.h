#pragma once

// The line as the line-parameter dialog holds it: every value in single precision.
struct LineParameters {
    float wireX[3] = {};
    float wireY[3] = {};
    float wirePotential[3] = {}; // V, narrowed from the document's doubles
    float radius = 0;            // m
    float pointX = 0;            // m, the given point
    float pointY = 0;
    bool operator==(const LineParameters&) const = default;
};
