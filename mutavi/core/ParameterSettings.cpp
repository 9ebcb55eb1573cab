#include "ParameterSettings.h"

#include "CoilModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr ParameterSettings::Edit kEdits[7] = {ParameterSettings::kEditU1,    ParameterSettings::kEditI1,
                                               ParameterSettings::kEditR1,    ParameterSettings::kEditL1,
                                               ParameterSettings::kEditOmega, ParameterSettings::kEditRadius,
                                               ParameterSettings::kEditTurns};

// A double truncated to an int as a C cast would, kept inside the int range (NaN gives 0).
int Truncated(double value) {
    if (!(value == value))
        return 0;
    return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

std::string Printf(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FloatText(float value) {
    return Printf("%.6g", value);
}

std::string IntText(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

float ParseFloat(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

int ParseInt(const std::string& text) {
    return Truncated(std::strtod(text.c_str(), nullptr));
}

} // namespace

ParameterSettings::Range ParameterSettings::RangeOf(Slider slider) {
    switch (slider) {
    case Slider::Voltage1:
        return {0, 200};
    case Slider::Omega:
        return {314, 628};
    case Slider::Radius:
        return {2, 10};
    case Slider::Turns:
        return {200, 1000};
    }
    return {};
}

ParameterSettings::ParameterSettings(const CoilModel& model, double scaleLength) {
    m_editU1 = static_cast<float>(model.m_voltage1);
    m_editI1 = static_cast<float>(model.m_current1);
    m_editR1 = static_cast<float>(model.m_resistance1);
    m_editL1 = static_cast<float>(model.m_inductance1);
    m_editOmega = static_cast<float>(model.m_omega);
    m_editRadius = static_cast<float>(model.m_radius1);
    m_editTurns = Truncated(model.m_turns1);

    SetPosition(Slider::Voltage1, Truncated(model.m_voltage1));
    SetPosition(Slider::Omega, Truncated(model.m_omega));
    SetPosition(Slider::Radius, Truncated(model.m_radius1));
    SetPosition(Slider::Turns, Truncated(model.m_turns1));

    m_length = Truncated(scaleLength);
    SelectLength(m_length);
    ExchangeToEdits();
}

void ParameterSettings::SetPosition(Slider slider, int position) {
    const Range range = RangeOf(slider);
    m_position[Index(slider)] = std::clamp(position, range.low, range.high);
}

void ParameterSettings::OnHScroll() {
    m_editU1 = static_cast<float>(Position(Slider::Voltage1));
    m_editOmega = static_cast<float>(Position(Slider::Omega));
    m_editRadius = static_cast<float>(Position(Slider::Radius));
    m_editTurns = Position(Slider::Turns);

    const float reactance = m_editL1 * m_editOmega;
    m_editI1 = static_cast<float>(m_editU1 / std::sqrt(double(m_editR1 * m_editR1 + reactance * reactance)));

    Text(kEditU1) = Printf("%6.3f", m_editU1);
    Text(kEditI1) = Printf("%6.3f", m_editI1);
    Text(kEditOmega) = Printf("%6.3f", m_editOmega);
    Text(kEditRadius) = Printf("%6.3f", m_editRadius);
    Text(kEditTurns) = IntText("%5i", m_editTurns);
}

const std::string& ParameterSettings::EditText(Edit edit) const {
    return const_cast<ParameterSettings*>(this)->Text(edit);
}

std::string& ParameterSettings::Text(Edit edit) {
    const auto* found = std::find(std::begin(kEdits), std::end(kEdits), edit);
    return m_texts[found == std::end(kEdits) ? 0 : found - std::begin(kEdits)];
}

void ParameterSettings::ExchangeToEdits() {
    Text(kEditU1) = FloatText(m_editU1);
    Text(kEditI1) = FloatText(m_editI1);
    Text(kEditR1) = FloatText(m_editR1);
    Text(kEditL1) = FloatText(m_editL1);
    Text(kEditOmega) = FloatText(m_editOmega);
    Text(kEditRadius) = FloatText(m_editRadius);
    Text(kEditTurns) = IntText("%d", m_editTurns);
}

void ParameterSettings::ExchangeFromEdits() {
    m_editU1 = ParseFloat(Text(kEditU1));
    m_editI1 = ParseFloat(Text(kEditI1));
    m_editR1 = ParseFloat(Text(kEditR1));
    m_editL1 = ParseFloat(Text(kEditL1));
    m_editOmega = ParseFloat(Text(kEditOmega));
    m_editRadius = ParseFloat(Text(kEditRadius));
    m_editTurns = ParseInt(Text(kEditTurns));
}

void ParameterSettings::OnOK(CoilModel& model, double& scaleLength) {
    ExchangeFromEdits();
    model.m_voltage1 = m_editU1;
    model.m_current1 = m_editI1;
    model.m_resistance1 = m_editR1;
    model.m_inductance1 = m_editL1;
    model.m_radius2 = m_editRadius;
    model.m_radius1 = model.m_radius2;
    model.m_turns2 = m_editTurns;
    model.m_turns1 = model.m_turns2;
    model.m_omega = m_editOmega;
    if (m_selectedLength)
        m_length = m_selectedLength;
    scaleLength = m_length;
}
