#pragma once

#include "CoreMessage.h"
#include "Journal.h"

#include <string>

// The journal file (.mtv), "mutavi-journal" version 1: one JSON object in UTF-8,
//   {"format": "mutavi-journal", "version": 1, "rows": [{"x_cm": …, "u1_V": …, "omega_per_s": …,
//    "i1_A": …, "u2_V": …, "m_H": …, "radius_cm": …, "turns": …, "scale_cm": …, "m_exact_H": …}, …]}
// with the rows in their order; an M that could not be measured (I1 read 0) is null. An empty file is an
// empty journal (what the program saved before it kept a journal).
class JournalFile {
public:
    static constexpr const char* kFormat = "mutavi-journal";
    static constexpr int kVersion = 1;

    struct ReadResult {
        Journal journal;
        CoreMessage error; // empty when the text was a journal
    };

    static std::string Write(const Journal& journal);
    // The journal in a file's bytes, or why they are none: "not a Mutavi journal (…)".
    static ReadResult Read(const std::string& bytes);
};
