/*
 * Checks two ways of changing the coil model's parameters. ParameterSettings copies the model into
 * single-precision edits and whole-number trackbars, recomputes the edits in FollowTrackbars, and
 * writes to the caller's model and scale length in ApplyTo. BenchOptions reaches the same result
 * from named text values: Set validates one at a time, then ApplyParameters carries out what was
 * accepted. Values are compared exactly, so an expected number must pass through the same float or
 * text rounding as the code.
 */
#include "CoilModel.h"
#include "ParameterSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Slider = ParameterSettings::Slider;

TEST(ParameterSettings, FirstOpeningTakesTheModelInSinglePrecision) {
    const CoilModel model;
    const ParameterSettings dialog(model, 20);
    EXPECT_EQ(dialog.m_editU1, 0);
    EXPECT_EQ(dialog.m_editI1, 0);
    EXPECT_EQ(dialog.m_editR1, 100);
    // The f suffix matters: 0.1f widened to double is not 0.1, so comparing with the model's
    // double would fail.
    EXPECT_EQ(dialog.m_editL1, 0.1f);
    EXPECT_EQ(dialog.m_editOmega, 314.1592f);
    EXPECT_EQ(dialog.m_editRadius, 4);
    EXPECT_EQ(dialog.m_editTurns, 670);
    EXPECT_EQ(dialog.Position(Slider::Voltage1), 0);
    EXPECT_EQ(dialog.Position(Slider::Omega), 314);
    EXPECT_EQ(dialog.Position(Slider::Radius), 4);
    EXPECT_EQ(dialog.Position(Slider::Turns), 670);
    EXPECT_EQ(dialog.m_length, 20);
    EXPECT_EQ(dialog.SelectedLength(), 20);
}

TEST(ParameterSettings, TrackbarsGiveTheValuesAndTheCurrent) {
    struct Case {
        int voltage, omega, radius, turns;
    };
    for (const Case& c : {Case{100, 314, 4, 670}, Case{200, 628, 2, 200}, Case{0, 500, 10, 1000}}) {
        ParameterSettings dialog(CoilModel(), 20);
        dialog.SetPosition(Slider::Voltage1, c.voltage);
        dialog.SetPosition(Slider::Omega, c.omega);
        dialog.SetPosition(Slider::Radius, c.radius);
        dialog.SetPosition(Slider::Turns, c.turns);
        // The trackbars are all placed first, because the current depends on two of them, U1 and
        // ω.
        dialog.FollowTrackbars();
        EXPECT_EQ(dialog.m_editU1, c.voltage);
        EXPECT_EQ(dialog.m_editOmega, c.omega);
        EXPECT_EQ(dialog.m_editRadius, c.radius);
        EXPECT_EQ(dialog.m_editTurns, c.turns);
        // The expected current repeats the rounding steps in order: reactance and squares in
        // float, the root in double, the quotient back to float. Computing it all in double could
        // differ in the last bit. For 100 V and 314 rad/s it is 100 / 104.81 = 0.954.
        const float reactance = 0.1f * float(c.omega);
        EXPECT_EQ(dialog.m_editI1,
                  float(float(c.voltage) / std::sqrt(double(100.0f * 100.0f + reactance * reactance))))
            << c.voltage << " " << c.omega;
        EXPECT_EQ(dialog.m_editR1, 100); // R1 and L1 stay
        EXPECT_EQ(dialog.m_editL1, 0.1f);
    }
}

TEST(ParameterSettings, OkWritesTheValuesIntoTheModel) {
    CoilModel model;
    model.m_radius2 = 7; // different before: OK makes them one value
    model.m_turns2 = 250;
    double length = 10;
    ParameterSettings dialog(model, length);
    EXPECT_EQ(dialog.SelectedLength(), 10);
    dialog.m_editU1 = 150;
    // Deliberately not the current these values imply, 150 / √(90² + 80²) = 1.246: OK must write
    // the edit as it stands, without recomputing it.
    dialog.m_editI1 = 1.25f;
    dialog.m_editR1 = 90;
    dialog.m_editL1 = 0.2f;
    dialog.m_editOmega = 400;
    dialog.m_editRadius = 9;
    dialog.m_editTurns = 1000;
    dialog.SelectLength(30);
    dialog.ApplyTo(model, length);
    EXPECT_EQ(model.m_voltage1, 150);
    EXPECT_EQ(model.m_current1, 1.25);
    EXPECT_EQ(model.m_resistance1, 90);
    EXPECT_EQ(model.m_inductance1, double(0.2f));
    EXPECT_EQ(model.m_omega, 400);
    EXPECT_EQ(model.m_radius1, 9);
    EXPECT_EQ(model.m_radius2, 9);
    EXPECT_EQ(model.m_turns1, 1000);
    EXPECT_EQ(model.m_turns2, 1000);
    EXPECT_EQ(length, 30);
}

// A position outside the range moves to the nearest end, so ω = 0 becomes 314 and not 0.
TEST(ParameterSettings, TrackbarsKeepTheirRanges) {
    ParameterSettings dialog(CoilModel(), 20);
    dialog.SetPosition(Slider::Voltage1, 500);
    dialog.SetPosition(Slider::Omega, 0);
    dialog.SetPosition(Slider::Radius, -3);
    dialog.SetPosition(Slider::Turns, 5000);
    EXPECT_EQ(dialog.Position(Slider::Voltage1), 200);
    EXPECT_EQ(dialog.Position(Slider::Omega), 314);
    EXPECT_EQ(dialog.Position(Slider::Radius), 2);
    EXPECT_EQ(dialog.Position(Slider::Turns), 1000);
}

TEST(ParameterSettings, NoRadioSelectedKeepsTheLength) {
    CoilModel model;
    double length = 25; // not one of the buttons
    ParameterSettings dialog(model, length);
    // 0 stands for no button selected. ApplyTo must not write it as a length, which would wipe out
    // the caller's 25.
    EXPECT_EQ(dialog.SelectedLength(), 0);
    dialog.ApplyTo(model, length);
    EXPECT_EQ(length, 25);
}

#include "BenchOptions.h"

// An empty problem text means the value was accepted. Unlike the trackbars, which clamp, Set
// refuses a value out of range; scale takes 30 but not 25, although 25 lies between two accepted
// lengths.
TEST(BenchOptions, PositionsMustBeWholeNumbersInTheTrackbarsRanges) {
    struct Case {
        const char* name;
        const char* value;
        bool accepted;
    };
    const Case cases[] = {
        {"voltage", "0", true},   {"voltage", "200", true},  {"voltage", "201", false},
        {"voltage", "-1", false}, {"voltage", "1.5", false}, {"voltage", "", false},
        {"omega", "313", false},  {"omega", "628", true},    {"radius", "2", true},
        {"radius", "11", false},  {"turns", "199", false},   {"turns", "1000", true},
        {"scale", "30", true},    {"scale", "25", false},    {"steps", "0", true},
        {"steps", "-3", false},   {"steps", "x", false},     {"turns", "99999999999", false}};
    for (const Case& c : cases) {
        // Fresh options for each case, so that no earlier value can influence the result.
        BenchOptions options;
        const std::string problem = options.Set(c.name, c.value).Text();
        EXPECT_EQ(problem.empty(), c.accepted) << c.name << "=" << c.value << ": " << problem;
    }
    BenchOptions options;
    EXPECT_EQ(options.Set("voltage", "500").Text(),
              "--voltage takes a whole number from 0 to 200, not '500'");
}

TEST(BenchOptions, MovesTheTrackbarsThenPressesOk) {
    BenchOptions options;
    ASSERT_EQ(options.Set("voltage", "100").Text(), "");
    CoilModel model;
    double length = 20;
    options.ApplyParameters(model, length);
    EXPECT_EQ(model.m_voltage1, 100);
    // The current also passes through three-decimal text: 100 / 104.81 = 0.95408 is read back as
    // 0.954.
    EXPECT_EQ(model.m_current1, double(0.954f));
    EXPECT_EQ(model.m_omega, 314); // the trackbar's position, read back through "%6.3f"
}

// With no trackbar value given, the trackbars are not followed, so ω does not drop to 314. It
// still passes through the edit's text, which cuts 314.1592 to 314.159.
TEST(BenchOptions, ScaleAloneKeepsTheEditsValues) {
    BenchOptions options;
    ASSERT_EQ(options.Set("scale", "10").Text(), "");
    CoilModel model;
    double length = 20;
    options.ApplyParameters(model, length);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(model.m_omega, double(314.159f));
}

// With no option set, the dialog's rounding must not touch the model: ω keeps its full double
// value instead of becoming 314.159f.
TEST(BenchOptions, NothingGivenLeavesTheConstructionValues) {
    CoilModel model;
    double length = 20;
    BenchOptions().ApplyParameters(model, length);
    EXPECT_EQ(model.m_omega, 314.1592);
    EXPECT_EQ(length, 20);
}
