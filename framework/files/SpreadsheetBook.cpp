/*
 * Holds the sheets and gives the texts and widths that exporters need from their cells. IsNumber
 * is the gate for numeric cells: a NaN or an infinity fails it, so Text gives an empty text and
 * ShownWidth gives 0.
 */
#include "SpreadsheetBook.h"

#include "CsvText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

SpreadsheetBook::Sheet& SpreadsheetBook::AddSheet(const std::string& name, std::vector<Column> columns) {
    // A deque's emplace_back leaves existing elements in place, so references returned for earlier
    // sheets stay valid.
    Sheet& sheet = m_sheets.emplace_back();
    sheet.name = name;
    sheet.columns = std::move(columns);
    return sheet;
}

double SpreadsheetBook::FloatValue(float value) {
    // Non-finite values skip the trip through text; IsNumber later treats them as missing.
    if (!std::isfinite(value))
        return double(value);
    const std::string text = CsvText::Number(value);
    double parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return parsed;
}

bool SpreadsheetBook::Cell::IsNumber() const {
    return kind == Kind::Number && std::isfinite(number);
}

std::string SpreadsheetBook::Text(const Cell& cell) {
    if (cell.kind == Cell::Kind::Text)
        return cell.text;
    if (!cell.IsNumber())
        return {};
    char text[64];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, cell.number);
    return std::string(text, result.ptr);
}

std::size_t SpreadsheetBook::Characters(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// The width of the number as the format code shows it: "0.000E+00" as %.3E, "0.00" as %.2f, "0" as
// %.0f, anything else as Excel's General (up to ten significant digits).
std::size_t SpreadsheetBook::ShownWidth(const Cell& cell, const std::string& format) {
    if (cell.kind == Cell::Kind::Text)
        return Characters(cell.text);
    if (!cell.IsNumber())
        return 0;
    const std::size_t point = format.find('.');
    const std::size_t exponent = format.find('E');
    // Counts the zeros after the point: in "0.000E+00" the point is at 1 and the first other
    // character at 5, so decimals is 5 - 1 - 1 = 3.
    const std::size_t digitsEnd =
        point == std::string::npos ? point : format.find_first_not_of('0', point + 1);
    const int decimals = point == std::string::npos
                             ? 0
                             : int((digitsEnd == std::string::npos ? format.size() : digitsEnd) - point - 1);
    // A double near 1e308 printed with %f has over 300 digits.
    char text[400];
    if (exponent != std::string::npos)
        std::snprintf(text, sizeof text, "%.*E", decimals, cell.number);
    else if (format.find_first_not_of("0.") == std::string::npos && !format.empty())
        std::snprintf(text, sizeof text, "%.*f", decimals, cell.number);
    else
        std::snprintf(text, sizeof text, "%.10G", cell.number);
    return Characters(text);
}
