/*
 * Walks a copy of the layout from shift 0 to its last possible step and takes a reading at each
 * stop, leaving the caller's bench where it was.
 */
#include "BenchSweep.h"

#include "CoilModel.h"

std::vector<int> BenchSweep::Shifts(BenchLayout layout) {
    layout.m_coilShift = 0;
    std::vector<int> shifts = {0};
    while (layout.StepRight())
        shifts.push_back(layout.m_coilShift);
    return shifts;
}

Journal BenchSweep::Readings(const CoilModel& model, BenchLayout layout) {
    Journal journal;
    for (const int shift : Shifts(layout)) {
        layout.m_coilShift = shift;
        journal.Add(Journal::Reading(model, layout));
    }
    return journal;
}
