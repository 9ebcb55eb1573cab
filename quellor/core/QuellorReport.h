#pragma once

#include <string>

class CQuellorDoc;

// The computed quantities of a study, as a readable sheet or as one JSON object whose keys are the
// member names without "m_".
class QuellorReport {
public:
    static std::string Text(const CQuellorDoc& doc);
    static std::string Json(const CQuellorDoc& doc);
};
