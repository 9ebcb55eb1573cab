/*
 * Takes the bench's options by name and replays them as moves in the parameter dialog. Set checks
 * one option and stores it, answering with an empty message on success; a refused value leaves the
 * earlier one in place. ApplyParameters later puts the stored values through a ParameterSettings
 * and writes the outcome to the model and the length. An option that was not given stays empty and
 * moves nothing.
 */
#include "BenchOptions.h"

#include "CoilModel.h"
#include "ParameterSettings.h"
#include "ShownNumber.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// The catalogue context of this file's messages (LAB_TRANSLATE_NOOP names it again for lupdate).
constexpr const char* kContext = "BenchOptions";

CoreMessage Verbatim(std::string text) {
    return CoreMessage::Verbatim(std::move(text));
}

// The value is quoted as it was typed, since it may not be a number at all.
CoreMessage RangeProblem(const char* name, ParameterSettings::Range range, const std::string& value) {
    return {kContext,
            LAB_TRANSLATE_NOOP("BenchOptions", "--%1 takes a whole number from %2 to %3, not '%4'"),
            {Verbatim(name), Verbatim(std::to_string(range.low)), Verbatim(std::to_string(range.high)),
             Verbatim(value)}};
}

// OK reads the values back from the edits' texts: the floats as the dialog opened them, and after a
// trackbar move U1, I1, ω and the radius in the moved format; R1 and L1 keep their opening texts, and
// the turns are whole numbers either way.
void ReadBackAsShown(ParameterSettings& values, bool moved) {
    values.m_editR1 = ShownNumber::ReadBack(values.m_editR1, ShownNumber::kOpening);
    values.m_editL1 = ShownNumber::ReadBack(values.m_editL1, ShownNumber::kOpening);
    for (float* value : {&values.m_editU1, &values.m_editI1, &values.m_editOmega, &values.m_editRadius})
        *value = ShownNumber::ReadBack(*value, moved ? ShownNumber::kMovedValue : ShownNumber::kOpening);
}

} // namespace

// Accepts digits with an optional leading minus and nothing else: "-5" and "007" pass, while "+5",
// " 5", "5x" and an empty text do not.
std::optional<int> BenchOptions::ParseInteger(const std::string& text) {
    // A lone "-" leaves i at 0 and so fails the digit test below.
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return std::nullopt;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9')
            return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number. The comparison with INT_MIN and INT_MAX matters where long is wider
    // than int.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

CoreMessage BenchOptions::Set(const std::string& name, const std::string& value) {
    using Slider = ParameterSettings::Slider;
    // Parsed before the name is looked up; a bad number is reported by the branch that knows the
    // option, so an unknown name is always reported as such, whatever its value.
    const std::optional<int> number = ParseInteger(value);
    struct SliderOption {
        const char* name;
        Slider slider;
        std::optional<int> BenchOptions::*member;
    };
    // The member pointers let one loop check and store all four slider options; a new slider needs
    // a row here and one in ApplyParameters.
    const SliderOption sliders[] = {{"voltage", Slider::Voltage1, &BenchOptions::voltage},
                                    {"omega", Slider::Omega, &BenchOptions::omega},
                                    {"radius", Slider::Radius, &BenchOptions::radius},
                                    {"turns", Slider::Turns, &BenchOptions::turns}};
    for (const SliderOption& option : sliders) {
        if (name != option.name)
            continue;
        const ParameterSettings::Range range = ParameterSettings::RangeOf(option.slider);
        // The test for a missing number has to come first, as reading an empty optional is
        // undefined. Both ends of the range are allowed.
        if (!number || *number < range.low || *number > range.high)
            return RangeProblem(option.name, range, value);
        this->*option.member = *number;
        return {};
    }
    if (name == "scale") {
        if (!number || !ParameterSettings::IsScaleLength(*number))
            return {kContext,
                    LAB_TRANSLATE_NOOP("BenchOptions", "--scale takes 10, 20 or 30 (cm), not '%1'"),
                    {Verbatim(value)}};
        scaleLength = *number;
        return {};
    }
    if (name == "steps") {
        if (!number || *number < 0 || *number > 100000)
            return {
                kContext,
                LAB_TRANSLATE_NOOP("BenchOptions", "--steps takes a whole number from 0 to 100000, not '%1'"),
                {Verbatim(value)}};
        steps = *number;
        return {};
    }
    return {kContext, LAB_TRANSLATE_NOOP("BenchOptions", "unknown option --%1"), {Verbatim(name)}};
}

void BenchOptions::ApplyParameters(CoilModel& model, double& length) const {
    // Leaves before the read-back, which could itself alter the model's values although no option
    // asked for it.
    if (!ChangesParameters())
        return;
    using Slider = ParameterSettings::Slider;
    ParameterSettings dialog(model, length);
    const std::pair<const std::optional<int>*, Slider> moves[] = {{&voltage, Slider::Voltage1},
                                                                  {&omega, Slider::Omega},
                                                                  {&radius, Slider::Radius},
                                                                  {&turns, Slider::Turns}};
    bool moved = false;
    for (const auto& [position, slider] : moves) {
        // The pair holds a pointer to the optional: *position asks whether the option was given,
        // **position is its value.
        if (*position) {
            dialog.SetPosition(slider, **position);
            moved = true;
        }
    }
    // Runs once, after all the given positions are set, and is skipped when no trackbar moved, so
    // the opening values stand.
    if (moved)
        dialog.FollowTrackbars();
    // One moved trackbar changes the format for all four values: with only the turns given, U1,
    // I1, ω and the radius are still read back in the moved format. This has to precede ApplyTo,
    // so that the model receives the values as read back.
    ReadBackAsShown(dialog, moved);
    if (scaleLength)
        dialog.SelectLength(*scaleLength);
    dialog.ApplyTo(model, length);
}
