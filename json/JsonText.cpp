/*
 * Builds the text by recursion: Append walks objects and arrays itself, sends floats through
 * AppendNumber and leaves keys and the other scalars to the library's dump. Write adds the line
 * break at the end and, for one member per line, the outermost braces.
 */
#include "JsonText.h"

#include <cmath>
#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest result, such as -1.7976931348623157e+308, has 24 characters, so 32 hold it with
    // its terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    out += text;
}

void Append(std::string& out, const Json& value) {
    const char* separator = "";
    switch (value.type()) {
    case Json::value_t::object:
        out += '{';
        for (const auto& member : value.items()) {
            out += separator + Json(member.key()).dump() + ": ";
            Append(out, member.value());
            separator = ", ";
        }
        out += '}';
        break;
    case Json::value_t::array:
        out += '[';
        for (const Json& item : value) {
            out += separator;
            Append(out, item);
            separator = ", ";
        }
        out += ']';
        break;
    case Json::value_t::number_float:
        AppendNumber(out, value.get<double>());
        break;
    default: // null, booleans, integers and strings as the library writes them
        out += value.dump();
        break;
    }
}

} // namespace

std::string JsonText::Write(const Json& value, Layout layout) {
    std::string out;
    // An empty object goes this way too, or it would get a blank line between its braces.
    if (layout == Layout::OneLine || !value.is_object() || value.empty()) {
        Append(out, value);
        return out + '\n';
    }
    out = "{\n";
    const char* separator = "";
    for (const auto& member : value.items()) {
        // The inner brackets make a string first; separator + "  " would add two pointers and not
        // compile.
        out += separator + ("  " + Json(member.key()).dump()) + ": ";
        Append(out, member.value());
        separator = ",\n";
    }
    return out + "\n}\n";
}
