#pragma once

#include "CoreMessage.h"
#include "Journal.h"

#include <cstddef>
#include <string>

// The journal file (.mtv), "mutavi-journal" version 1: one JSON object in UTF-8,
//   {"format": "mutavi-journal", "version": 1, "rows": [{"x_cm": …, "u1_V": …, "omega_per_s": …,
//    "i1_A": …, "u2_V": …, "m_H": …, "radius_cm": …, "turns": …, "scale_cm": …, "m_exact_H": …[, "model":
//    "exact"]}, …]}
// with the rows in their order; "model": "exact" marks a row taken in the exact model (a row without it,
// or with "model": "course", is the course's). An M that could not be measured (I1 read 0) is null. An empty
// file is an empty journal (what the program saved before it kept a journal). A file is read only when every
// value in it is one the bench can show: X within the coil's travel, U1, ω, the radius, the turns and the
// scale within the parameter dialog's ranges, I1 and U2 within what those ranges give, the measured M equal
// to U2 / (ω·I1) of its row within kMutualTolerance, and no field the format does not have.
class JournalFile {
public:
    static constexpr const char* kFormat = "mutavi-journal";
    static constexpr int kVersion = 1;
    // The longest file read: a full journal of rows as long as a row can be written, bytes.
    static constexpr std::size_t kRowBytes = 512;
    static constexpr std::size_t kMaxBytes = Journal::kMaxRows * kRowBytes + 4096;
    // |M − U2 / (ω·I1)| allowed, relative to U2 / (ω·I1): M written with four or more significant digits.
    static constexpr double kMutualTolerance = 1e-4;

    struct ReadResult {
        Journal journal;
        CoreMessage error; // empty when the text was a journal
    };

    static std::string Write(const Journal& journal);
    // The journal in a file's bytes, or why they are none: "not a Mutavi journal (…)".
    static ReadResult Read(const std::string& bytes);
    // The journal in the file at path (a regular file of at most kMaxBytes, read without waiting), or
    // why there is none: the file's problem ("not a regular file", "longer than … bytes") or Read's.
    static ReadResult Load(const std::string& path);
};
