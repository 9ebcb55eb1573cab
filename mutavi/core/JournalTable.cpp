#include "JournalTable.h"

#include "CsvText.h"
#include "TranslatableText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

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
    std::size_t width = 0;
    for (const unsigned char c : text)
        width += (c & 0xC0) != 0x80;
    return width;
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

std::vector<std::string> JournalTable::Fields(const JournalRow& row, std::size_t number) {
    return {std::to_string(number), Number(row.distance),    Number(row.voltage1),   Number(row.omega),
            Number(row.current1),   Number(row.voltage2),    Number(row.mutual),     Number(row.radius),
            Number(row.turns),      Number(row.scaleLength), Number(row.mutualExact)};
}

std::string JournalTable::Number(double value) {
    if (!std::isfinite(value))
        return {};
    char text[64];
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
