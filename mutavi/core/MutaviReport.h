#pragma once

#include <string>

class BenchLayout;
class CoilModel;

// The bench's readings and layout as text for a person or as one JSON object, with Maxwell's exact
// f(k²) and M beside the course's approximation.
class MutaviReport {
public:
    static std::string Text(const CoilModel& model, const BenchLayout& layout);
    static std::string Json(const CoilModel& model, const BenchLayout& layout);
};
