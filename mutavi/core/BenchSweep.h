#pragma once

#include "BenchLayout.h"
#include "Journal.h"

#include <vector>

class CoilModel;

// The whole travel of the movable coil on a laid-out bench: the shifts that the Right arrow reaches
// from the starting place, and the reading at each of them (what a teacher's answer key lists).
class BenchSweep {
public:
    static std::vector<int> Shifts(BenchLayout layout);
    static Journal Readings(const CoilModel& model, BenchLayout layout);
};
