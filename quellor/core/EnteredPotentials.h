#pragma once

// The student's answers of the equipotential exercise, in volts.
struct EnteredPotentials {
    float max = 0;
    float min = 0;
    float level[8] = {}; // lines 1 (minimum) to 8 (maximum)
};
