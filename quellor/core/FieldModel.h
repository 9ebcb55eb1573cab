#pragma once

// Which physics the pictures and readings follow. The course's model is the default: the exercise and
// its grading are built on it. The exact model is the field of the wires and their images above a
// conducting ground: the wire's own potential inside a wire, no field in the ground (y < 0), and field
// lines from the harmonic conjugate of the potential.
enum class FieldModel { Course, Exact };

// "course" or "exact", as the reports write it.
inline const char* FieldModelName(FieldModel model) {
    return model == FieldModel::Exact ? "exact" : "course";
}
