/*
 * Writes the state of a coil model and a bench layout in two forms, padded lines for a person and
 * a JSON object for programs. Both take the stored fields as they stand and ask the model for
 * derived values such as I1 and the exact M. Neither computes U2 nor prepares the layout, so the
 * caller does that first, as Report in main.cpp does with Prepare and ComputeU2.
 */
#include "MutaviReport.h"

#include "BenchLayout.h"
#include "BenchTexts.h"
#include "CoilModel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The name is padded to 14 columns so that the values line up; a longer name would be cut there. A
// NaN or infinite value prints "n/a", still followed by its unit.
std::string Line(const char* name, const char* format, double value, const char* unit) {
    std::string line = name;
    line.resize(14, ' ');
    return line + (std::isfinite(value) ? BenchTexts::Format(format, value) : "n/a") + unit + "\n";
}

// VALUE's excess over REFERENCE in percent: 1.05 against 1 gives 5, and 0.9 gives -10. A zero
// reference gives NaN, which Line prints as "n/a".
double PercentAbove(double value, double reference) {
    return reference != 0 ? (value / reference - 1) * 100 : std::nan("");
}

} // namespace

std::string MutaviReport::Text(const CoilModel& model, const BenchLayout& layout) {
    const double fExact = CoilModel::ExactFunction(model.m_k2);
    std::string text = model.m_exact ? "model         exact\n" : "";
    text += Line("X", "%.6f", model.m_distance, " cm");
    text += Line("k2", "%.6f", model.m_k2, "");
    text += Line("f", "%.6g", model.m_f, "");
    text += Line("f exact", "%.6g", fExact, "");
    text += Line("f above", "%.1f", PercentAbove(model.m_f, fExact), " %");
    text += Line("M", "%.6g", model.m_mutual, " H");
    text += Line("M exact", "%.6g", model.ExactMutual(), " H");
    text += Line("U1", "%.6g", model.m_voltage1, " V");
    text += Line("I1", "%.6g", model.Current1(), " A");
    text += Line("U2", "%.6g", model.m_voltage2, " V");
    text += Line("L1", "%.6g", model.Inductance1(), " H");
    text += Line("L2", "%.6g", model.Inductance2(), " H");
    text += Line("k", "%.6g", model.Coupling(), "");
    text += Line("omega", "%.6g", model.m_omega, " rad/s");
    text += Line("radius", "%.6g", model.m_radius1, " cm");
    text += Line("turns", "%.6g", model.m_turns1, "");
    text += Line("scale", "%.0f", layout.m_scaleLength, " cm");
    text += Line("cm per pixel", "%.6f", layout.m_cmPerPixel, " cm");
    text += Line("X0", "%.6f", layout.m_x0, " cm");
    text += Line("coil shift", "%.0f", layout.m_coilShift, " px");
    // The meters' own texts, in quotes so that any spaces in them show; the label is padded by
    // hand to the 14 columns Line uses.
    text += "readings      V1 \"" + BenchTexts::Voltage1(model.m_voltage1) + "\" A1 \"" +
            BenchTexts::Current1(model.Current1()) + "\" V2 \"" + BenchTexts::Voltage2(model.m_voltage2) +
            "\" \"" + BenchTexts::Distance(model.m_distance) + "\"\n";
    if (model.ShouldChangeParameters())
        text += "You should change the parameters\n";
    if (model.CouplingAboveOne())
        text += "M exceeds L1: the course's model does not hold here\n";
    return text;
}

// Every number passes through the list as a double, so a width of 900 is written 900.0. The key
// inductance1 is the model's stored field, while selfInductance1 is the result of Inductance1(),
// which Text prints as L1.
std::string MutaviReport::Json(const CoilModel& model, const BenchLayout& layout) {
    const std::vector<std::pair<const char*, double>> values = {
        {"distance", model.m_distance},
        {"resistance1", model.m_resistance1},
        {"inductance1", model.m_inductance1},
        {"voltage1", model.m_voltage1},
        {"voltage2", model.m_voltage2},
        {"current1", model.Current1()},
        {"omega", model.m_omega},
        {"mu0", model.m_mu0},
        {"turns1", model.m_turns1},
        {"turns2", model.m_turns2},
        {"radius1", model.m_radius1},
        {"radius2", model.m_radius2},
        {"k2", model.m_k2},
        {"f", model.m_f},
        {"fExact", CoilModel::ExactFunction(model.m_k2)},
        {"piValue", model.m_piValue},
        {"mutual", model.m_mutual},
        {"mutualExact", model.ExactMutual()},
        {"selfInductance1", model.Inductance1()},
        {"selfInductance2", model.Inductance2()},
        {"coupling", model.Coupling()},
        {"windingLength", model.m_windingLength},
        {"windingDepth", model.m_windingDepth},
        {"cmPerPixel", layout.m_cmPerPixel},
        {"x0", layout.m_x0},
        {"coilShift", layout.m_coilShift},
        {"scaleLength", layout.m_scaleLength},
        {"scale", layout.m_scale},
        {"clientWidth", layout.m_client.width()},
    };
    // ordered_json keeps the keys in the order they are added; the plain json type would sort
    // them.
    nlohmann::ordered_json json;
    json["model"] = model.m_exact ? "exact" : "course";
    for (const auto& [name, value] : values)
        json[name] = value;
    json["changeParameters"] = model.ShouldChangeParameters();
    json["couplingAboveOne"] = model.CouplingAboveOne();
    return json.dump() + "\n"; // the library writes a non-finite number as null
}
