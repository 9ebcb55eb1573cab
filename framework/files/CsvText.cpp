/*
 * Builds CSV records: Record joins its fields with commas after Field has quoted those that need
 * it, and Number gives numeric text.
 */
#include "CsvText.h"

#include <charconv>

std::string CsvText::Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Text such as a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvText::Record(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        record += Field(fields[i]);
    }
    return record + "\r\n";
}

// The shortest text that reads back to the same float, whatever the locale: "2.625", "1e-05".
std::string CsvText::Number(float value) {
    // Shortest float text stays under 20 characters, so to_chars has room enough.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
