#include "CoilModel.h"
#include "ParameterSettings.h"

#include <gtest/gtest.h>

using Slider = ParameterSettings::Slider;

TEST(ParameterSettings, FirstOpeningShowsTheModel) {
    const CoilModel model;
    const ParameterSettings dialog(model, 20);
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditU1), "0");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditI1), "0");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditR1), "100");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditL1), "0.1");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditOmega), "314.159");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditRadius), "4");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditTurns), "670");
    EXPECT_EQ(dialog.Position(Slider::Voltage1), 0);
    EXPECT_EQ(dialog.Position(Slider::Omega), 314);
    EXPECT_EQ(dialog.Position(Slider::Radius), 4);
    EXPECT_EQ(dialog.Position(Slider::Turns), 670);
    EXPECT_EQ(dialog.SelectedLength(), 20);
}

TEST(ParameterSettings, MovingTheVoltageAndOk) {
    CoilModel model;
    double length = 20;
    ParameterSettings dialog(model, length);
    dialog.SetPosition(Slider::Voltage1, 100);
    dialog.OnHScroll();
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditU1), "100.000");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditI1), " 0.954");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditOmega), "314.000");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditRadius), " 4.000");
    EXPECT_EQ(dialog.EditText(ParameterSettings::kEditTurns), "  670");
    dialog.OnOK(model, length);
    EXPECT_EQ(model.m_voltage1, 100);
    EXPECT_EQ(model.m_current1, double(0.954f));
    EXPECT_EQ(model.m_omega, 314);
    EXPECT_EQ(model.m_radius1, 4);
    EXPECT_EQ(model.m_radius2, 4);
    EXPECT_EQ(model.m_turns1, 670);
    EXPECT_EQ(model.m_turns2, 670);
    EXPECT_EQ(model.m_resistance1, 100);
    EXPECT_EQ(model.m_inductance1, double(0.1f));
    EXPECT_EQ(length, 20);
}

TEST(ParameterSettings, CurrentShownWithThreeDecimals) {
    struct Case {
        int voltage, omega;
        const char* current;
    };
    for (const Case& c : {Case{200, 628, " 1.694"}, Case{200, 314, " 1.908"}, Case{0, 500, " 0.000"}}) {
        ParameterSettings dialog(CoilModel(), 20);
        dialog.SetPosition(Slider::Voltage1, c.voltage);
        dialog.SetPosition(Slider::Omega, c.omega);
        dialog.OnHScroll();
        EXPECT_EQ(dialog.EditText(ParameterSettings::kEditI1), c.current) << c.voltage << " " << c.omega;
    }
}

TEST(ParameterSettings, OkWithoutMovingWritesWhatTheEditsShowed) {
    CoilModel model;
    model.m_current1 = 0.954;
    double length = 20;
    ParameterSettings dialog(model, length);
    dialog.SelectLength(30);
    dialog.OnOK(model, length);
    EXPECT_EQ(model.m_omega, double(314.159f));
    EXPECT_EQ(model.m_current1, double(0.954f));
    EXPECT_EQ(length, 30);
}

TEST(ParameterSettings, RadiusAndTurnsWriteBothCoils) {
    CoilModel model;
    model.m_radius2 = 7; // different before: OK makes them one value
    double length = 10;
    ParameterSettings dialog(model, length);
    EXPECT_EQ(dialog.SelectedLength(), 10);
    dialog.SetPosition(Slider::Radius, 9);
    dialog.SetPosition(Slider::Turns, 1000);
    dialog.OnHScroll();
    dialog.OnOK(model, length);
    EXPECT_EQ(model.m_radius1, 9);
    EXPECT_EQ(model.m_radius2, 9);
    EXPECT_EQ(model.m_turns1, 1000);
    EXPECT_EQ(model.m_turns2, 1000);
    EXPECT_EQ(length, 10);
}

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
    EXPECT_EQ(dialog.SelectedLength(), 0);
    dialog.OnOK(model, length);
    EXPECT_EQ(length, 25);
}

#include "BenchOptions.h"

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
        BenchOptions options;
        const std::string problem = options.Set(c.name, c.value);
        EXPECT_EQ(problem.empty(), c.accepted) << c.name << "=" << c.value << ": " << problem;
    }
    BenchOptions options;
    EXPECT_EQ(options.Set("voltage", "500"), "--voltage takes a whole number from 0 to 200, not '500'");
}

TEST(BenchOptions, MovesTheTrackbarsThenPressesOk) {
    BenchOptions options;
    ASSERT_EQ(options.Set("voltage", "100"), "");
    CoilModel model;
    double length = 20;
    options.ApplyParameters(model, length);
    EXPECT_EQ(model.m_voltage1, 100);
    EXPECT_EQ(model.m_current1, double(0.954f));
    EXPECT_EQ(model.m_omega, 314); // the trackbar's position, read back through "%6.3f"
}

TEST(BenchOptions, ScaleAloneKeepsTheEditsValues) {
    BenchOptions options;
    ASSERT_EQ(options.Set("scale", "10"), "");
    CoilModel model;
    double length = 20;
    options.ApplyParameters(model, length);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(model.m_omega, double(314.159f));
}

TEST(BenchOptions, NothingGivenLeavesTheConstructionValues) {
    CoilModel model;
    double length = 20;
    BenchOptions().ApplyParameters(model, length);
    EXPECT_EQ(model.m_omega, 314.1592);
    EXPECT_EQ(length, 20);
}
