#include "JournalFile.h"

#include "TranslatableText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace {

constexpr const char* kContext = "JournalFile";

CoreMessage Verbatim(std::string text) {
    return CoreMessage::Verbatim(std::move(text));
}

// The row's fields under their names in the file, in the order they are written.
constexpr std::pair<const char*, double JournalRow::*> kFields[] = {
    {"x_cm", &JournalRow::distance},        {"u1_V", &JournalRow::voltage1},
    {"omega_per_s", &JournalRow::omega},    {"i1_A", &JournalRow::current1},
    {"u2_V", &JournalRow::voltage2},        {"m_H", &JournalRow::mutual},
    {"radius_cm", &JournalRow::radius},     {"turns", &JournalRow::turns},
    {"scale_cm", &JournalRow::scaleLength}, {"m_exact_H", &JournalRow::mutualExact},
};

// A measured or exact M may be missing (null); every other field is a finite number.
bool MayBeNull(double JournalRow::*field) {
    return field == &JournalRow::mutual || field == &JournalRow::mutualExact;
}

CoreMessage ReadRow(const nlohmann::json& item, JournalRow& row) {
    if (!item.is_object())
        return {kContext, LAB_TRANSLATE_NOOP("JournalFile", "a row is not an object")};
    for (const auto& [name, field] : kFields) {
        const auto found = item.find(name);
        if (found == item.end())
            return {kContext, LAB_TRANSLATE_NOOP("JournalFile", "a row lacks %1"), {Verbatim(name)}};
        if (found->is_null() && MayBeNull(field)) {
            row.*field = std::nan("");
            continue;
        }
        if (!found->is_number() || !std::isfinite(found->get<double>()))
            return {kContext, LAB_TRANSLATE_NOOP("JournalFile", "%1 is not a number"), {Verbatim(name)}};
        row.*field = found->get<double>();
    }
    // "model": "exact" marks a row taken with the exact model; without it the row is the course's.
    if (const auto model = item.find("model"); model != item.end()) {
        if (!model->is_string() || (*model != "exact" && *model != "course"))
            return {kContext, LAB_TRANSLATE_NOOP("JournalFile", "model is neither \"course\" nor \"exact\"")};
        row.exactModel = *model == "exact";
    }
    return {};
}

} // namespace

std::string JournalFile::Write(const Journal& journal) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const JournalRow& row : journal.rows()) {
        nlohmann::ordered_json item;
        for (const auto& [name, field] : kFields)
            item[name] = std::isfinite(row.*field) ? nlohmann::ordered_json(row.*field) : nullptr;
        if (row.exactModel)
            item["model"] = "exact";
        rows.push_back(std::move(item));
    }
    nlohmann::ordered_json json;
    json["format"] = kFormat;
    json["version"] = kVersion;
    json["rows"] = std::move(rows);
    return json.dump(1) + "\n";
}

JournalFile::ReadResult JournalFile::Read(const std::string& bytes) {
    ReadResult result;
    if (bytes.empty())
        return result;
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    const auto fail = [&result](CoreMessage why) {
        result.error = {
            kContext, LAB_TRANSLATE_NOOP("JournalFile", "not a Mutavi journal (%1)"), {std::move(why)}};
        result.journal = Journal();
        return result;
    };
    if (json.is_discarded())
        return fail({kContext, LAB_TRANSLATE_NOOP("JournalFile", "no JSON text")});
    // Compared as JSON, so that a "format" of another type is refused rather than thrown on.
    if (!json.is_object() || !json.contains("format") || json["format"] != kFormat)
        return fail(
            {kContext, LAB_TRANSLATE_NOOP("JournalFile", "no \"format\": \"%1\""), {Verbatim(kFormat)}});
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer())
        return fail({kContext, LAB_TRANSLATE_NOOP("JournalFile", "no version")});
    if (version->get<long long>() != kVersion)
        return fail(
            {kContext,
             LAB_TRANSLATE_NOOP("JournalFile", "version %1, this program reads %2"),
             {Verbatim(std::to_string(version->get<long long>())), Verbatim(std::to_string(kVersion))}});
    const auto rows = json.find("rows");
    if (rows == json.end() || !rows->is_array())
        return fail({kContext, LAB_TRANSLATE_NOOP("JournalFile", "no rows")});
    for (const nlohmann::json& item : *rows) {
        JournalRow row;
        if (CoreMessage problem = ReadRow(item, row); !problem.Empty())
            return fail({kContext,
                         LAB_TRANSLATE_NOOP("JournalFile", "row %1: %2"),
                         {Verbatim(std::to_string(result.journal.size() + 1)), std::move(problem)}});
        result.journal.Add(row);
    }
    return result;
}
