#pragma once

#include <string>
#include <vector>

// Comma-separated text as spreadsheets read it (RFC 4180): UTF-8, records ended by CR LF, a field
// quoted when it holds a comma, a quote or a line break, a quote inside doubled; numbers with a
// point as the decimal mark.
class CsvText {
public:
    static std::string Field(const std::string& text);
    static std::string Record(const std::vector<std::string>& fields);
    // A single-precision value to full precision: the shortest text that reads back to the same float.
    static std::string Number(float value);
};
