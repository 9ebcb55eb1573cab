#pragma once

#include "FieldModel.h"

#include <string>

class CQuellorDoc;

// The computed quantities of a study, as a readable sheet or as one JSON object whose keys are the
// member names without "m_", and "model": "course" or "exact". In the exact model the sheet says so in
// its first line, the given point and the marks read the exact potential, and the exact model's levels
// (from its exact extremes) and its number of field lines per wire are added; the grading's levels are
// the course's in both.
class QuellorReport {
public:
    static std::string Text(const CQuellorDoc& doc, FieldModel model = FieldModel::Course);
    static std::string Json(const CQuellorDoc& doc, FieldModel model = FieldModel::Course);
};
