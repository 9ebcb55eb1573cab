/*
 * Carries the bench parameters from a coil model through the dialog's edits and back. The
 * constructor fills edits and trackbar positions from the model, SetPosition and FollowTrackbars
 * change them, and ApplyTo writes the edits, not the positions. A moved trackbar therefore has no
 * effect on the model until FollowTrackbars has run.
 */
#include "ParameterSettings.h"

#include "CoilModel.h"

#include <algorithm>
#include <cmath>

namespace {

// A double truncated to an int as a C cast would, kept inside the int range (NaN gives 0).
int Truncated(double value) {
    // std::clamp would pass NaN through, and casting it to int is undefined.
    if (!(value == value))
        return 0;
    return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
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

    // Positions are whole and clamped, the edits are not: ω = 314.159 stays so in its edit while
    // the trackbar stands at 314.
    SetPosition(Slider::Voltage1, Truncated(model.m_voltage1));
    SetPosition(Slider::Omega, Truncated(model.m_omega));
    SetPosition(Slider::Radius, Truncated(model.m_radius1));
    SetPosition(Slider::Turns, Truncated(model.m_turns1));

    m_length = Truncated(scaleLength);
    SelectLength(m_length);
}

void ParameterSettings::SetPosition(Slider slider, int position) {
    const Range range = RangeOf(slider);
    m_position[Index(slider)] = std::clamp(position, range.low, range.high);
}

void ParameterSettings::FollowTrackbars() {
    // All four edits are overwritten whichever trackbar moved, so ω = 314.159 becomes 314 even
    // when only U1 changed. I1 comes last because it needs the new U1 and ω.
    m_editU1 = static_cast<float>(Position(Slider::Voltage1));
    m_editOmega = static_cast<float>(Position(Slider::Omega));
    m_editRadius = static_cast<float>(Position(Slider::Radius));
    m_editTurns = Position(Slider::Turns);

    const float reactance = m_editL1 * m_editOmega;
    m_editI1 = static_cast<float>(m_editU1 / std::sqrt(double(m_editR1 * m_editR1 + reactance * reactance)));
}

void ParameterSettings::ApplyTo(CoilModel& model, double& scaleLength) {
    model.m_voltage1 = m_editU1;
    model.m_current1 = m_editI1;
    model.m_resistance1 = m_editR1;
    model.m_inductance1 = m_editL1;
    model.m_radius2 = m_editRadius;
    model.m_radius1 = model.m_radius2;
    model.m_turns2 = m_editTurns;
    model.m_turns1 = model.m_turns2;
    model.m_omega = m_editOmega;
    // With no button selected m_selectedLength is 0, and m_length keeps its value, say 25 cm.
    if (m_selectedLength)
        m_length = m_selectedLength;
    scaleLength = m_length;
}
