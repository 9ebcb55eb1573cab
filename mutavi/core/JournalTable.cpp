/*
 * Turns journal rows into strings, workbook cells and sheets. Values fixes the column order and
 * Fields makes strings of its cells; Cells puts the header above them, and Csv, Tsv and Text
 * differ only in how they join or pad that grid. Book starts from Values too but keeps numbers as
 * numbers, each column with its format. ShownHeader and ShownFields are a separate, rounded view
 * in mH. Header, Values and the formats in Book are parallel lists, so a new column must go at the
 * same place in each.
 */
#include "JournalTable.h"

#include "CsvText.h"
#include "TranslatableText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// QUOTE may be null, and the fields then go in unchanged. An empty last field still has its
// separator before it, so the number of columns holds.
std::string Joined(const std::vector<std::string>& fields, const std::string& separator,
                   std::string (*quote)(const std::string&)) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? separator : "") + (quote ? quote(fields[i]) : fields[i]);
    return line;
}

bool AnyExact(const Journal& journal) {
    for (const JournalRow& row : journal.rows())
        if (row.exactModel)
            return true;
    return false;
}

// The header and the rows' fields; a journal with rows of the exact model adds the column "Model".
std::vector<std::vector<std::string>> Cells(const Journal& journal) {
    const bool model = AnyExact(journal);
    std::vector<std::vector<std::string>> cells = {JournalTable::Header()};
    if (model)
        cells.back().push_back("Model");
    for (std::size_t i = 0; i < journal.size(); ++i) {
        cells.push_back(JournalTable::Fields(journal.rows()[i], i + 1));
        if (model)
            cells.back().push_back(journal.rows()[i].exactModel ? "exact" : "course");
    }
    return cells;
}

std::string Lines(const Journal& journal, const std::string& separator, const std::string& end,
                  std::string (*quote)(const std::string&)) {
    std::string text;
    for (const auto& line : Cells(journal))
        text += Joined(line, separator, quote) + end;
    return text;
}

// Display width of a UTF-8 text: its bytes that do not continue a character.
std::size_t Width(const std::string& text) {
    // "№" is three bytes but counts as 1, and "ω (1/s)" is eight bytes and counts as 7; padding by
    // size() would shift those columns.
    std::size_t width = 0;
    for (const unsigned char c : text)
        width += (c & 0xC0) != 0x80;
    return width;
}

// VALUE with DIGITS decimals.
std::string Fixed(int digits, double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

} // namespace

std::vector<std::string> JournalTable::Header() {
    return {
        LAB_TRANSLATE_NOOP("JournalTable", "№"),          LAB_TRANSLATE_NOOP("JournalTable", "X (cm)"),
        LAB_TRANSLATE_NOOP("JournalTable", "U1 (V)"),     LAB_TRANSLATE_NOOP("JournalTable", "ω (1/s)"),
        LAB_TRANSLATE_NOOP("JournalTable", "I1 (A)"),     LAB_TRANSLATE_NOOP("JournalTable", "U2 (V)"),
        LAB_TRANSLATE_NOOP("JournalTable", "M (H)"),      LAB_TRANSLATE_NOOP("JournalTable", "R (cm)"),
        LAB_TRANSLATE_NOOP("JournalTable", "W"),          LAB_TRANSLATE_NOOP("JournalTable", "Scale (cm)"),
        LAB_TRANSLATE_NOOP("JournalTable", "M exact (H)")};
}

// A NaN or infinite value becomes an empty cell instead of being left out, so the later columns
// stay under their headings; M takes this path while I1 reads 0.
std::vector<SpreadsheetBook::Cell> JournalTable::Values(const JournalRow& row, std::size_t number) {
    std::vector<SpreadsheetBook::Cell> cells;
    for (const double value :
         {double(number), row.distance, row.voltage1, row.omega, row.current1, row.voltage2, row.mutual,
          row.radius, row.turns, row.scaleLength, row.mutualExact})
        cells.push_back(std::isfinite(value) ? SpreadsheetBook::Cell(value) : SpreadsheetBook::Cell());
    return cells;
}

std::vector<std::string> JournalTable::Fields(const JournalRow& row, std::size_t number) {
    std::vector<std::string> fields;
    for (const SpreadsheetBook::Cell& cell : Values(row, number))
        fields.push_back(SpreadsheetBook::Text(cell));
    return fields;
}

std::vector<std::string> JournalTable::ShownHeader() {
    return {LAB_TRANSLATE_NOOP("JournalTable", "№"),
            LAB_TRANSLATE_NOOP("JournalTable", "X (cm)"),
            LAB_TRANSLATE_NOOP("JournalTable", "U1 (V)"),
            LAB_TRANSLATE_NOOP("JournalTable", "ω (1/s)"),
            LAB_TRANSLATE_NOOP("JournalTable", "I1 (A)"),
            LAB_TRANSLATE_NOOP("JournalTable", "U2 (V)"),
            LAB_TRANSLATE_NOOP("JournalTable", "M (mH)"),
            LAB_TRANSLATE_NOOP("JournalTable", "R (cm)"),
            LAB_TRANSLATE_NOOP("JournalTable", "W"),
            LAB_TRANSLATE_NOOP("JournalTable", "Scale (cm)"),
            LAB_TRANSLATE_NOOP("JournalTable", "M exact (mH)"),
            LAB_TRANSLATE_NOOP("JournalTable", "Model")};
}

// ω = 314.159 gives "314", and M = 0.0003017 H is scaled to mH first and gives "0.3017". A NaN
// stays NaN through the scaling and comes out empty. The model's field is always present here,
// while Cells adds it only when the journal has an exact row.
std::vector<std::string> JournalTable::ShownFields(const JournalRow& row, std::size_t number) {
    const auto fixed2 = [](double value) { return std::isfinite(value) ? Fixed(2, value) : std::string(); };
    const auto whole = [](double value) { return std::isfinite(value) ? Fixed(0, value) : std::string(); };
    return {std::to_string(number),
            fixed2(row.distance),
            fixed2(row.voltage1),
            whole(row.omega),
            fixed2(row.current1),
            fixed2(row.voltage2),
            Significant4(row.mutual * 1e3),
            whole(row.radius),
            whole(row.turns),
            whole(row.scaleLength),
            Significant4(row.mutualExact * 1e3),
            row.exactModel ? LAB_TRANSLATE_NOOP("JournalTable", "exact")
                           : LAB_TRANSLATE_NOOP("JournalTable", "course")};
}

std::string JournalTable::Significant4(double value) {
    if (!std::isfinite(value))
        return {};
    // log10(0) is minus infinity, which cannot be cast to int, so zero is answered before it.
    if (value == 0)
        return "0.000";
    // Decimals for four figures; one fewer where rounding carries into the next power of ten (9.9996
    // is 10.00, not 10.000).
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    // 0.3017 has exponent -1 and gets 4 decimals, 12.5 has exponent 1 and gets 2. From 1000 up
    // there are none, so 12345 stays "12345" with all five figures.
    int digits = std::max(0, 3 - exponent);
    if (digits > 0 && std::fabs(std::round(value * std::pow(10.0, digits))) >= 1e4)
        --digits;
    return Fixed(digits, value);
}

std::string JournalTable::Number(double value) {
    if (!std::isfinite(value))
        return {};
    char text[64];
    // Without a precision to_chars gives the shortest text that reads back to the same double,
    // whatever the locale. It writes no terminating zero, so the string ends at result.ptr.
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string JournalTable::Csv(const Journal& journal) {
    return Lines(journal, ",", "\r\n", &CsvText::Field);
}

std::string JournalTable::Tsv(const Journal& journal) {
    return Lines(journal, "\t", "\n", nullptr);
}

std::string JournalTable::Text(const Journal& journal) {
    const std::vector<std::vector<std::string>> cells = Cells(journal);
    // Each line has as many fields as the header, because Cells adds Model to every line or to
    // none; indexing widths by column relies on it.
    std::vector<std::size_t> widths(cells.front().size(), 0);
    for (const auto& line : cells)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], Width(line[c]));
    std::string text;
    for (const auto& line : cells) {
        std::string out;
        for (std::size_t c = 0; c < line.size(); ++c)
            out += (c ? "  " : "") + std::string(widths[c] - Width(line[c]), ' ') + line[c];
        text += out + "\n";
    }
    return text;
}

SpreadsheetBook JournalTable::Book(const Journal& journal, const Translate& inLanguage) {
    const char* const formats[] = {"0",         "0.00", "0.00", "0", "0.00",     "0.00",
                                   "0.000E+00", "0",    "0",    "0", "0.000E+00"};
    std::vector<SpreadsheetBook::Column> columns;
    const std::vector<std::string> header = Header();
    for (std::size_t c = 0; c < header.size(); ++c)
        columns.push_back({inLanguage(header[c].c_str()), formats[c]});
    const bool model = AnyExact(journal);
    if (model)
        columns.push_back({inLanguage(LAB_TRANSLATE_NOOP("JournalTable", "Model")), "General"});
    SpreadsheetBook book;
    // Entry 0 is the sheet of all rows and entry n + 1 that of series n. The pointers are used
    // across later AddSheet calls, so a sheet must keep its address while the book grows.
    std::vector<SpreadsheetBook::Sheet*> sheets = {
        &book.AddSheet(inLanguage(LAB_TRANSLATE_NOOP("JournalTable", "All rows")), columns)};
    const std::vector<std::size_t> series = journal.Series();
    for (std::size_t r = 0; r < journal.size(); ++r) {
        const JournalRow& row = journal.rows()[r];
        std::vector<SpreadsheetBook::Cell> cells = Values(row, r + 1);
        if (model)
            cells.push_back(std::string(row.exactModel ? "exact" : "course"));
        // A series gets its sheet when its first row arrives: with only "All rows" there, the size
        // is 1 and series 0 matches. This needs series numbered from 0 without gaps, in order of
        // first appearance.
        if (series[r] + 1 == sheets.size()) {
            std::string name = inLanguage(LAB_TRANSLATE_NOOP("JournalTable", "Series %1"));
            // A translation has to keep the %1, since replace throws when find does not see it.
            name.replace(name.find("%1"), 2, std::to_string(series[r] + 1));
            sheets.push_back(&book.AddSheet(name, columns));
        }
        sheets.front()->rows.push_back(cells);
        sheets[series[r] + 1]->rows.push_back(cells);
    }
    return book;
}
