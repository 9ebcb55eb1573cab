#pragma once

#include "Journal.h"
#include "SpreadsheetBook.h"

#include <functional>

#include <string>
#include <vector>

// The journal's columns as text: the header, one row's fields, and the whole journal as CSV (RFC 4180:
// CRLF line ends, a field with a comma, a quote or a line end in quotes), as tab-separated text for
// the clipboard, and as an aligned table for a person. Numbers are written with a point and as few
// digits as read back to the same value; a missing M is an empty field. As a workbook (Book): a sheet of
// all rows, then one per series of parameters (Journal::Series), the numbers in the bench's formats
// (two decimals for X, U1, I1 and U2; M in "0.000E+00").
class JournalTable {
public:
    static std::vector<std::string> Header();
    // The text of a core's table heading in the chosen language.
    using Translate = std::function<std::string(const char* text)>;

    static std::vector<SpreadsheetBook::Cell> Values(const JournalRow& row, std::size_t number);
    static std::vector<std::string> Fields(const JournalRow& row, std::size_t number);
    // The journal as the window and the paper show it: X, U1, I1 and U2 with the bench's two decimals,
    // ω, R, W and the scale as whole numbers are shown, M and M exact in mH to four significant
    // digits, and the model of each row ("course" or "exact", marked for translation).
    static std::vector<std::string> ShownHeader();
    static std::vector<std::string> ShownFields(const JournalRow& row, std::size_t number);
    // VALUE in its four significant digits as a fixed-point text (0.3017, 12.50, 1234); empty when not
    // finite.
    static std::string Significant4(double value);
    static std::string Number(double value);

    static std::string Csv(const Journal& journal);
    static std::string Tsv(const Journal& journal);
    static std::string Text(const Journal& journal);
    static SpreadsheetBook Book(const Journal& journal, const Translate& inLanguage);
};
