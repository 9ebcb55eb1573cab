#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The text of a JSON value as the programs' reports print it: ", " between items and ": " after keys,
// numbers of the library's number types with 17 significant digits ("%.17g", so each reads back as the
// same double), non-finite numbers as null, and a final line break. Keys keep their insertion order.
class JsonText {
public:
    enum class Layout {
        OneLine,       // the whole value on one line
        MemberPerLine, // an object's members on lines of their own, indented by two spaces
    };
    static std::string Write(const nlohmann::ordered_json& value, Layout layout);
};
