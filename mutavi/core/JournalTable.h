#pragma once

#include "Journal.h"

#include <string>
#include <vector>

// The journal's columns as text: the header, one row's fields, and the whole journal as CSV (RFC 4180:
// CRLF line ends, a field with a comma, a quote or a line end in quotes), as tab-separated text for
// the clipboard, and as an aligned table for a person. Numbers are written with a point and as few
// digits as read back to the same value; a missing M is an empty field.
class JournalTable {
public:
    static std::vector<std::string> Header();
    static std::vector<std::string> Fields(const JournalRow& row, std::size_t number);
    static std::string Number(double value);

    static std::string Csv(const Journal& journal);
    static std::string Tsv(const Journal& journal);
    static std::string Text(const Journal& journal);
};
