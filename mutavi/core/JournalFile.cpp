#include "JournalFile.h"

#include "BenchLayout.h"
#include "BoundedFile.h"
#include "CoilModel.h"
#include "ParameterSettings.h"
#include "TranslatableText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr const char* kContext = "JournalFile";

CoreMessage Verbatim(std::string text) {
    return CoreMessage::Verbatim(std::move(text));
}

// A name from the file as one line of text: control characters escaped as JSON writes them, bytes that
// are not UTF-8 replaced.
std::string Printable(const std::string& name) {
    const std::string quoted =
        nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

// The row's fields under their names in the file, in the order they are written.
constexpr std::pair<const char*, double JournalRow::*> kFields[] = {
    {"x_cm", &JournalRow::distance},        {"u1_V", &JournalRow::voltage1},
    {"omega_per_s", &JournalRow::omega},    {"i1_A", &JournalRow::current1},
    {"u2_V", &JournalRow::voltage2},        {"m_H", &JournalRow::mutual},
    {"radius_cm", &JournalRow::radius},     {"turns", &JournalRow::turns},
    {"scale_cm", &JournalRow::scaleLength}, {"m_exact_H", &JournalRow::mutualExact},
};
constexpr const char* kModelField = "model";
constexpr const char* kTopFields[] = {"format", "version", "rows"};
// The file's nesting: the object, its rows, a row, a row's value.
constexpr int kMaxDepth = 3;
// The meters show two decimals, so a shown value is off its true one by at most half a hundredth.
constexpr double kShownHalf = 0.005;

// A measured or exact M may be missing (null); every other field is a finite number.
bool MayBeNull(double JournalRow::*field) {
    return field == &JournalRow::mutual || field == &JournalRow::mutualExact;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

struct Interval {
    double low = 0;
    double high = 0;
    bool Holds(double value) const { return value >= low && value <= high; }
};

Interval Slider(ParameterSettings::Slider slider) {
    const ParameterSettings::Range range = ParameterSettings::RangeOf(slider);
    return {double(range.low), double(range.high)};
}

// What the bench can show at its extremes, from the parameter dialog's ranges and the coils' R1 and L1.
struct BenchExtremes {
    double current;  // I1 at the highest U1 through R1 alone, A
    double mutual;   // M of the largest coils nearer than any X the bench shows, either model, H
    double voltage2; // U2 at that M, the highest ω and that I1, V

    BenchExtremes() {
        using S = ParameterSettings::Slider;
        const CoilModel coils;
        // The exact model's L1 follows the coils and may be small: at most U1 / R1, as without reactance.
        current =
            CoilModel::CurrentOf(Slider(S::Voltage1).high, coils.m_resistance1, 0, Slider(S::Omega).low) +
            kShownHalf;
        CoilModel largest;
        largest.m_radius1 = largest.m_radius2 = Slider(S::Radius).high;
        largest.m_turns1 = largest.m_turns2 = Slider(S::Turns).high;
        largest.m_distance = kShownHalf;
        largest.ComputeU2();
        mutual = std::max(largest.m_mutual, largest.ExactMutual());
        voltage2 = Slider(S::Omega).high * mutual * current + kShownHalf;
    }
};

const BenchExtremes& Extremes() {
    static const BenchExtremes extremes;
    return extremes;
}

CoreMessage OutOfRange(const char* name, double value, Interval range) {
    return {
        kContext,
        LAB_TRANSLATE_NOOP("JournalFile", "%1 is %2, the bench shows %3 to %4"),
        {Verbatim(name), Verbatim(Number(value)), Verbatim(Number(range.low)), Verbatim(Number(range.high))}};
}

bool Whole(double value) {
    return std::floor(value) == value;
}

// Every value of a row read is one the bench can show; an empty message or what is not.
CoreMessage CheckRow(const JournalRow& row) {
    using S = ParameterSettings::Slider;
    const BenchExtremes& bench = Extremes();
    const Interval shownU1{Slider(S::Voltage1).low - kShownHalf, Slider(S::Voltage1).high + kShownHalf};
    const struct {
        const char* name;
        double value;
        Interval range;
    } ranges[] = {
        {"u1_V", row.voltage1, shownU1},
        {"omega_per_s", row.omega, Slider(S::Omega)},
        {"i1_A", row.current1, {0, bench.current}},
        {"u2_V", row.voltage2, {0, bench.voltage2}},
        {"radius_cm", row.radius, Slider(S::Radius)},
        {"turns", row.turns, Slider(S::Turns)},
    };
    for (const auto& r : ranges)
        if (!r.range.Holds(r.value))
            return OutOfRange(r.name, r.value, r.range);
    if (!Whole(row.turns))
        return {kContext,
                LAB_TRANSLATE_NOOP("JournalFile", "turns is %1, not a whole number"),
                {Verbatim(Number(row.turns))}};
    if (!Whole(row.scaleLength) || std::fabs(row.scaleLength) > 1e6 ||
        !ParameterSettings::IsScaleLength(int(row.scaleLength)))
        return {kContext,
                LAB_TRANSLATE_NOOP("JournalFile", "scale_cm is %1, not a scale length of the bench"),
                {Verbatim(Number(row.scaleLength))}};
    const Interval travel{0, BenchLayout::FarthestDistance(row.scaleLength) + kShownHalf};
    if (!travel.Holds(row.distance))
        return OutOfRange("x_cm", row.distance, travel);
    if (std::isfinite(row.mutual)) {
        if (row.current1 == 0)
            return {kContext,
                    LAB_TRANSLATE_NOOP("JournalFile", "m_H is %1 while I1 reads 0"),
                    {Verbatim(Number(row.mutual))}};
        const double measured = row.voltage2 / (row.omega * row.current1);
        if (std::fabs(row.mutual - measured) > JournalFile::kMutualTolerance * measured)
            return {kContext,
                    LAB_TRANSLATE_NOOP("JournalFile", "m_H is %1, not U2 / (ω·I1) = %2"),
                    {Verbatim(Number(row.mutual)), Verbatim(Number(measured))}};
    }
    if (std::isfinite(row.mutualExact) && !Interval{0, bench.mutual}.Holds(row.mutualExact))
        return OutOfRange("m_exact_H", row.mutualExact, {0, bench.mutual});
    return {};
}

bool IsRowField(const std::string& key) {
    return key == kModelField || std::any_of(std::begin(kFields), std::end(kFields),
                                             [&key](const auto& field) { return key == field.first; });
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
    for (const auto& [key, value] : item.items())
        if (!IsRowField(key))
            return {kContext,
                    LAB_TRANSLATE_NOOP("JournalFile", "unknown field \"%1\""),
                    {Verbatim(Printable(key))}};
    // "model": "exact" marks a row taken with the exact model; without it the row is the course's.
    if (const auto model = item.find(kModelField); model != item.end()) {
        if (!model->is_string() || (*model != "exact" && *model != "course"))
            return {kContext, LAB_TRANSLATE_NOOP("JournalFile", "model is neither \"course\" nor \"exact\"")};
        row.exactModel = *model == "exact";
    }
    return CheckRow(row);
}

} // namespace

std::string JournalFile::Write(const Journal& journal) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const JournalRow& row : journal.rows()) {
        nlohmann::ordered_json item;
        for (const auto& [name, field] : kFields)
            item[name] = std::isfinite(row.*field) ? nlohmann::ordered_json(row.*field) : nullptr;
        if (row.exactModel)
            item[kModelField] = "exact";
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
    const auto fail = [&result](CoreMessage why) {
        result.error = {
            kContext, LAB_TRANSLATE_NOOP("JournalFile", "not a Mutavi journal (%1)"), {std::move(why)}};
        result.journal = Journal();
        return result;
    };
    if (bytes.size() > kMaxBytes)
        return fail({kContext,
                     LAB_TRANSLATE_NOOP("JournalFile", "longer than %1 bytes"),
                     {Verbatim(std::to_string(kMaxBytes))}});
    // The parser would take a NUL byte for the end of the text and ignore what follows it.
    if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos)
        return fail({kContext,
                     LAB_TRANSLATE_NOOP("JournalFile", "no JSON text: a NUL byte at offset %1"),
                     {Verbatim(std::to_string(nul))}});
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t depthLimit = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                                    nlohmann::json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep; // what lies deeper is dropped at once, so nesting costs no memory
    };
    const nlohmann::json json = nlohmann::json::parse(bytes, depthLimit, false);
    if (tooDeep)
        return fail({kContext, LAB_TRANSLATE_NOOP("JournalFile", "nested deeper than a journal")});
    if (json.is_discarded())
        return fail({kContext, LAB_TRANSLATE_NOOP("JournalFile", "no JSON text")});
    // Compared as JSON, so that a "format" of another type is refused rather than thrown on.
    if (!json.is_object() || !json.contains("format") || json["format"] != kFormat)
        return fail(
            {kContext, LAB_TRANSLATE_NOOP("JournalFile", "no \"format\": \"%1\""), {Verbatim(kFormat)}});
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer())
        return fail({kContext, LAB_TRANSLATE_NOOP("JournalFile", "no version")});
    if (*version != kVersion)
        return fail({kContext,
                     LAB_TRANSLATE_NOOP("JournalFile", "version %1, this program reads %2"),
                     {Verbatim(version->dump()), Verbatim(std::to_string(kVersion))}});
    const auto rows = json.find("rows");
    if (rows == json.end() || !rows->is_array())
        return fail({kContext, LAB_TRANSLATE_NOOP("JournalFile", "no rows")});
    for (auto field = json.begin(); field != json.end(); ++field) {
        const std::string& key = field.key();
        if (std::none_of(std::begin(kTopFields), std::end(kTopFields),
                         [&key](const char* name) { return key == name; }))
            return fail({kContext,
                         LAB_TRANSLATE_NOOP("JournalFile", "unknown field \"%1\""),
                         {Verbatim(Printable(key))}});
    }
    if (rows->size() > Journal::kMaxRows)
        return fail({kContext,
                     LAB_TRANSLATE_NOOP("JournalFile", "more than %1 rows"),
                     {Verbatim(std::to_string(Journal::kMaxRows))}});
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

JournalFile::ReadResult JournalFile::Load(const std::string& path) {
    std::string bytes;
    if (const BoundedFile::Result read = BoundedFile::Read(path, kMaxBytes, bytes); !read.Ok())
        return {Journal(), BoundedFile::Problem(read, kMaxBytes)};
    return Read(bytes);
}
