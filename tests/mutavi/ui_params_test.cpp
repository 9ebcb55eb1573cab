// The parameter dialog driven through the view's SetPatameters command on the offscreen platform.
#include "BenchOptions.h"
#include "MutaviView.h"
#include "Params.h"
#include <DialogChecks.h>

#include <MessageBox.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

using enum CParamsDlg::Control;
constexpr unsigned kRight = CMutaviView::kVirtualKeyRight;

// What the dialog showed when a run was over.
struct Seen {
    // Keyed by control id, like the other maps here. std::map compares by content, so a test can
    // check the whole screen against one literal.
    std::map<int, QString> edits;
    std::map<int, int> positions;
    std::map<int, std::pair<int, int>> ranges;
    std::map<int, bool> radios;
};

// Fixture that owns a view and works its parameter dialog without a real modal loop. A test passes
// a `drive` function to RunDialog, which issues the command, lets `drive` move sliders or write
// texts, records the screen in m_seen and then ends the dialog. After that the test compares
// m_seen with the expected screen, or the view's model and layout with the values OK should have
// stored. Successive RunDialog calls act on the same view, so whatever an OK stored is the
// starting point of the next run.
class ParamsTest : public ::testing::Test {
protected:
    // The view must be activated here: with SetActivated(0) the command opens no dialog, and
    // `drive` would not run at all.
    void SetUp() override {
        m_view.setClientSize(900, 600);
        m_view.SetActivated(1);
    }

    // Runs the command; `drive` works the open dialog, which then ends with OK (or Cancel).
    int RunDialog(const std::function<void(CParamsDlg&)>& drive, bool ok = true) {
        // Stays 0 when the command opens no dialog, so callers can tell a refused command from a
        // dialog that ran.
        int opened = 0;
        // The runner has to exist before the command is issued, because its callback stands in for
        // the user while the dialog is open. The callback holds references to locals of this
        // function, which is sound because the command returns before they go out of scope.
        const ScopedModalRunner runner([&](Dialog& dialog) {
            // Unchecked downcast: it holds only while OnSetParameters opens a CParamsDlg and
            // nothing else.
            auto& params = static_cast<CParamsDlg&>(dialog);
            ++opened;
            // An empty std::function means the dialog is left as it opened; calling it would throw
            // std::bad_function_call.
            if (drive)
                drive(params);
            // The snapshot comes after `drive` and before the closing click, so m_seen shows the
            // effect of the moves while the controls still belong to an open dialog.
            for (int id : {kEditU1, kEditI1, kEditR1, kEditL1, kEditOmega, kEditRadius, kEditTurns})
                m_seen.edits[id] = params.GetDlgItemText(id);
            for (int id : {kSliderU1, kSliderOmega, kSliderRadius, kSliderTurns}) {
                const auto* slider = params.Item<QSlider>(id);
                m_seen.positions[id] = slider->value();
                m_seen.ranges[id] = {slider->minimum(), slider->maximum()};
            }
            for (int id : {kRadio10, kRadio20, kRadio30})
                m_seen.radios[id] = params.IsDlgButtonChecked(id);
            // OK closes the dialog only if the edits hold numbers, so `drive` must leave them
            // readable when it returns.
            params.ClickButton(ok ? IDOK : IDCANCEL);
        });
        m_view.OnSetParameters();
        return opened;
    }

    // Sets the slider from code instead of by mouse. QSlider clamps the position to its range and
    // emits valueChanged only if the value really changes, so moving to the present position sends
    // nothing.
    static void Move(CParamsDlg& dialog, int id, int position) {
        dialog.Item<QSlider>(id)->setValue(position);
    }

    // Each key press shifts the coil by 10 in m_coilShift, so 5 steps give 50 and 10 steps give
    // 100.
    void StepRight(int steps) {
        for (int i = 0; i < steps; ++i)
            m_view.OnKeyDown(kRight);
    }

    // Declared before the view, so it is constructed first and destroyed after it.
    MessageBoxLog m_messages;
    CMutaviView m_view;
    // Overwritten by each run that opens a dialog; a refused command leaves the values of the run
    // before.
    Seen m_seen;
};

// Pins the resource itself: ids, size, styles and the static texts in template order, since the
// vector comparison is sensitive to order.
TEST_F(ParamsTest, TemplateAsTheProgramHasIt) {
    const DialogTemplate& resource = CParamsDlg::Resource();
    EXPECT_EQ(resource.id, 147);
    EXPECT_STREQ(resource.caption, "Setting of Parameters");
    EXPECT_EQ(resource.width, 304);
    EXPECT_EQ(resource.height, 197);
    std::vector<QString> statics;
    for (const ControlTemplate& item : resource.controls) {
        if (item.id == IDC_STATIC)
            statics.push_back(QString::fromUtf8(item.text));
        // The edits are read-only for the user, so their content changes through the trackbars or
        // through code such as SetDlgItemText.
        if (item.kind == ControlKind::Edit) {
            EXPECT_TRUE(item.style & StyleReadOnly) << item.id;
        }
        if (item.kind == ControlKind::Trackbar) {
            EXPECT_TRUE(item.style & StyleNoTicks) << item.id;
        }
    }
    EXPECT_EQ(statics, (std::vector<QString>{"U1 (V) = ", "0", "200", "I1 (A) =", "omega(rad/s) =", "314",
                                             "628", "rad1=rad2(cm)= ", "2", "10", "W1 = W2 = ", "200", "1000",
                                             "L1 =", "R1 =", "lenght (cm) = "}));
    // The dialog is only constructed, not opened; the button texts must already be readable at
    // this stage.
    CParamsDlg dialog(nullptr, &m_view);
    for (auto [id, text] :
         {std::pair{1, "OK"}, {2, "Cancel"}, {kRadio10, "10"}, {kRadio20, "20"}, {kRadio30, "30"}})
        EXPECT_EQ(dialog.GetDlgItemText(id), text);
}

TEST_F(ParamsTest, EveryControlInPlaceApartWithItsTextWholeInTabOrder) {
    // The checks run inside the callback, so the count of 1 matters: had no dialog opened, they
    // would be skipped silently and the test would pass without checking anything.
    ASSERT_EQ(RunDialog([](CParamsDlg& dialog) { ExpectSoundDialog(dialog); }, false), 1);
}

// On opening, the edits show the model's numbers in short form ("0", "4"), not in the padded fixed
// form the trackbars write later (" 0.000", " 4.000"). The model's omega of 314.1592 appears as
// "314.159", cut to six significant digits.
TEST_F(ParamsTest, FirstOpeningShowsTheViewsValues) {
    ASSERT_EQ(RunDialog({}, false), 1);
    const std::map<int, QString> edits = {{kEditU1, "0"},     {kEditI1, "0"},          {kEditR1, "100"},
                                          {kEditL1, "0.1"},   {kEditOmega, "314.159"}, {kEditRadius, "4"},
                                          {kEditTurns, "670"}};
    EXPECT_EQ(m_seen.edits, edits);
    // Slider positions are whole numbers, so the omega of 314.1592 stands at 314, which is also
    // the lower end of its range.
    const std::map<int, int> positions = {
        {kSliderU1, 0}, {kSliderOmega, 314}, {kSliderRadius, 4}, {kSliderTurns, 670}};
    EXPECT_EQ(m_seen.positions, positions);
    const std::map<int, std::pair<int, int>> ranges = {{kSliderU1, {0, 200}},
                                                       {kSliderOmega, {314, 628}},
                                                       {kSliderRadius, {2, 10}},
                                                       {kSliderTurns, {200, 1000}}};
    EXPECT_EQ(m_seen.ranges, ranges);
    const std::map<int, bool> radios = {{kRadio10, false}, {kRadio20, true}, {kRadio30, false}};
    EXPECT_EQ(m_seen.radios, radios);
}

// The expected currents agree with U1 / sqrt(R1² + (omega·L1)²) for R1 = 100 and L1 = 0.1. For 100
// V and 314 rad/s that is 100 / sqrt(10000 + 31.4²) = 100 / 104.81 = 0.954; for 200 V and 628
// rad/s it is 200 / 118.08 = 1.694.
TEST_F(ParamsTest, TrackbarsRecomputeTheCurrentAndRewriteTheEdits) {
    struct Case {
        int voltage;
        int omega; // 0: left where it starts
        const char* current;
        const char* omegaText;
    };
    // Each case ends with Cancel, so the next one opens on the same starting values and the order
    // of cases does not matter.
    for (const Case& c : {Case{100, 0, " 0.954", "314.000"}, Case{200, 628, " 1.694", "628.000"},
                          Case{200, 314, " 1.908", "314.000"}, Case{0, 500, " 0.000", "500.000"}}) {
        RunDialog(
            [&](CParamsDlg& dialog) {
                Move(dialog, kSliderU1, c.voltage);
                // Even with this slider left alone the omega edit changes from "314.159" to
                // "314.000", because a move of another trackbar rewrites it from the slider's
                // whole number.
                if (c.omega)
                    Move(dialog, kSliderOmega, c.omega);
                // A notification of any trackbar reads all four.
                Move(dialog, kSliderTurns, 670);
            },
            false);
        // Width 6 with three decimals pads small values with a blank (" 0.954") but leaves
        // "100.000" at its full seven characters. The comparisons are on exact text, so the blanks
        // count.
        EXPECT_EQ(m_seen.edits[kEditU1], QString::asprintf("%6.3f", double(c.voltage))) << c.voltage;
        EXPECT_EQ(m_seen.edits[kEditI1], c.current) << c.voltage << " " << c.omega;
        EXPECT_EQ(m_seen.edits[kEditOmega], c.omegaText);
        EXPECT_EQ(m_seen.edits[kEditRadius], " 4.000");
        EXPECT_EQ(m_seen.edits[kEditTurns], "  670");
        EXPECT_EQ(m_seen.edits[kEditR1], "100"); // R1 and L1 untouched
        EXPECT_EQ(m_seen.edits[kEditL1], "0.1");
    }
}

TEST_F(ParamsTest, OkWritesTheModelAndSendsTheCoilBack) {
    // Moves the coil off its starting place first; otherwise the later check for a shift of 0
    // would prove nothing.
    StepRight(5);
    ASSERT_EQ(m_view.layout().m_coilShift, 50);
    RunDialog([](CParamsDlg& dialog) { Move(dialog, kSliderU1, 100); });
    const CoilModel& model = m_view.model();
    EXPECT_EQ(model.m_voltage1, 100);
    // The current passes through the edit's three decimals and then through a float, so the model
    // holds 0.954f widened to double, not the unrounded 0.95407. Comparing with the double literal
    // 0.954 would fail.
    EXPECT_EQ(model.m_current1, double(0.954f));
    // Exactly 314, no longer 314.1592: moving the voltage slider also rewrote the omega edit from
    // its slider.
    EXPECT_EQ(model.m_omega, 314);
    EXPECT_EQ(model.m_radius1, 4);
    EXPECT_EQ(model.m_radius2, 4);
    EXPECT_EQ(model.m_turns1, 670);
    EXPECT_EQ(model.m_turns2, 670);
    EXPECT_EQ(model.m_resistance1, 100);
    EXPECT_EQ(model.m_inductance1, double(0.1f));
    EXPECT_EQ(m_view.layout().m_scaleLength, 20);
    EXPECT_EQ(m_view.layout().m_coilShift, 0);
    // With shift 0 the distance is 74 pixels at 20 cm per 345 pixels, about 4.29 cm. Distance and
    // U2 are results of the repaint after OK, not values typed in the dialog.
    EXPECT_NEAR(model.m_distance, 74 * 20 / 345.0, 1e-9); // repainted at the starting place
    EXPECT_NEAR(model.m_voltage2, 2.80, 0.005);
}

// OK alone is enough to change the model slightly, since values go out as text and come back as
// float: omega turns from 314.1592 into 314.159f. The third run shows that values already rounded
// survive another round trip unchanged.
TEST_F(ParamsTest, OkWithoutMovingWritesWhatTheEditsShowed) {
    RunDialog({});
    EXPECT_EQ(m_view.model().m_omega, double(314.159f));
    EXPECT_EQ(m_view.model().m_current1, 0);
    RunDialog([](CParamsDlg& dialog) { Move(dialog, kSliderU1, 100); });
    RunDialog({});
    EXPECT_EQ(m_view.model().m_current1, double(0.954f));
    EXPECT_EQ(m_view.model().m_voltage1, 100);
    EXPECT_EQ(m_view.model().m_omega, 314);
}

TEST_F(ParamsTest, OkReadsTheValuesBackFromTheEdits) {
    // Whatever the edits hold when OK is pressed is what reaches the model, in single precision.
    RunDialog([](CParamsDlg& dialog) {
        // The slider has to move before the texts are set, because its notification rewrites the
        // edits and would overwrite them.
        Move(dialog, kSliderU1, 100);
        dialog.SetDlgItemText(kEditI1, " 1.250");
        dialog.SetDlgItemText(kEditR1, "90");
        dialog.SetDlgItemText(kEditL1, "0.2");
        dialog.SetDlgItemText(kEditOmega, "400.5");
        // The radius slider still stands at 4, so a stored 6 proves that the text and not the
        // slider is read.
        dialog.SetDlgItemText(kEditRadius, " 6.000");
        dialog.SetDlgItemText(kEditTurns, "  321");
    });
    const CoilModel& model = m_view.model();
    EXPECT_EQ(model.m_voltage1, 100);
    // 1.25 and 400.5 are exact in binary and need no float cast in the comparison, unlike 0.1 and
    // 0.2.
    EXPECT_EQ(model.m_current1, 1.25);
    EXPECT_EQ(model.m_resistance1, 90);
    EXPECT_EQ(model.m_inductance1, double(0.2f));
    EXPECT_EQ(model.m_omega, 400.5);
    EXPECT_EQ(model.m_radius1, 6);
    EXPECT_EQ(model.m_turns2, 321);
}

TEST_F(ParamsTest, TextThatIsNoNumberKeepsTheDialogOpen) {
    // Starts at a value IsEnded is not expected to give, so the check below also fails if the
    // callback never ran.
    int ended = -1;
    RunDialog([&](CParamsDlg& dialog) {
        dialog.SetDlgItemText(kEditOmega, "abc");
        // This first OK is refused and leaves the dialog open. The text is then made a number
        // again so that RunDialog's own OK can end the run.
        dialog.ClickButton(IDOK);
        ended = dialog.IsEnded();
        dialog.SetDlgItemText(kEditOmega, "314");
    });
    EXPECT_EQ(ended, 0);
    // The whole list is compared, so exactly one message must have appeared: the second OK must
    // add none.
    EXPECT_EQ(m_messages.Messages(), QStringList{"Please enter a number."});
    EXPECT_EQ(m_view.model().m_omega, 314);
}

// Runs each set of inputs along two paths, through the dialog of a fresh view and through
// BenchOptions::ApplyParameters on a default model, and requires the same numbers from both. A
// change to the rounding or the formula on one path must be matched on the other.
TEST_F(ParamsTest, BenchOptionsGiveWhatTheDialogGives) {
    struct Case {
        // An empty optional means the slider or radio button is not touched, and the option is not
        // given.
        std::optional<int> voltage, omega, radius, turns, scale;
    };
    const Case cases[] = {{100, {}, {}, {}, {}}, {200, 628, {}, {}, {}}, {7, 333, 3, 777, 30},
                          {{}, {}, {}, {}, 10},  {{}, 517, {}, {}, {}},  {1, 628, 10, 1000, 20},
                          {199, 401, 2, 200, {}}};
    for (const Case& c : cases) {
        // A view of its own for each case: OK stores its values, so a shared view would carry one
        // case's settings into the next.
        CMutaviView view;
        view.setClientSize(900, 600);
        view.SetActivated(1);
        const ScopedModalRunner runner([&](Dialog& dialog) {
            const std::pair<std::optional<int>, int> moves[] = {{c.voltage, kSliderU1},
                                                                {c.omega, kSliderOmega},
                                                                {c.radius, kSliderRadius},
                                                                {c.turns, kSliderTurns}};
            for (const auto& [position, id] : moves)
                if (position)
                    dialog.Item<QSlider>(id)->setValue(*position);
            // Relies on the three radio ids being consecutive: a scale of 30 gives 30 / 10 - 1 =
            // 2, the third button. Other lengths than 10, 20 and 30 have no button.
            if (c.scale)
                dialog.Item<QRadioButton>(kRadio10 + (*c.scale / 10 - 1))->click();
            dialog.ClickButton(IDOK);
        });
        view.OnSetParameters();

        BenchOptions options;
        options.voltage = c.voltage;
        options.omega = c.omega;
        options.radius = c.radius;
        options.turns = c.turns;
        options.scaleLength = c.scale;
        CoilModel model;
        // Starts at the view's own default scale, so cases without a scale agree when
        // ApplyParameters leaves it alone.
        double length = 20;
        options.ApplyParameters(model, length);

        const CoilModel& shown = view.model();
        const std::string name =
            std::to_string(c.voltage.value_or(-1)) + " " + std::to_string(c.omega.value_or(-1));
        // Compared exactly, not within a tolerance, so the option path must reproduce even the
        // dialog's rounding to text and float.
        EXPECT_EQ(model.m_voltage1, shown.m_voltage1) << name;
        EXPECT_EQ(model.m_current1, shown.m_current1) << name;
        EXPECT_EQ(model.m_resistance1, shown.m_resistance1) << name;
        EXPECT_EQ(model.m_inductance1, shown.m_inductance1) << name;
        EXPECT_EQ(model.m_omega, shown.m_omega) << name;
        EXPECT_EQ(model.m_radius1, shown.m_radius1) << name;
        EXPECT_EQ(model.m_radius2, shown.m_radius2) << name;
        EXPECT_EQ(model.m_turns1, shown.m_turns1) << name;
        EXPECT_EQ(model.m_turns2, shown.m_turns2) << name;
        EXPECT_EQ(length, view.layout().m_scaleLength) << name;
    }
}

TEST_F(ParamsTest, OneRadiusAndOneNumberOfTurnsForBothCoils) {
    // The coils are made unequal first, so equal values afterwards can only come from OK writing
    // the one edit to both.
    m_view.model().m_radius2 = 3;
    m_view.model().m_turns2 = 250;
    RunDialog([](CParamsDlg& dialog) {
        Move(dialog, kSliderRadius, 7);
        Move(dialog, kSliderTurns, 900);
    });
    EXPECT_EQ(m_seen.edits[kEditRadius], " 7.000");
    EXPECT_EQ(m_seen.edits[kEditTurns], "  900");
    EXPECT_EQ(m_view.model().m_radius1, 7);
    EXPECT_EQ(m_view.model().m_radius2, 7);
    EXPECT_EQ(m_view.model().m_turns1, 900);
    EXPECT_EQ(m_view.model().m_turns2, 900);
}

TEST_F(ParamsTest, ThirtyCentimetreScaleChangesXAndU2AtTheSameCoilPosition) {
    // U2 needs a driving voltage: with the starting U1 of 0 the comparison of the two scales would
    // be empty.
    RunDialog([](CParamsDlg& dialog) { Move(dialog, kSliderU1, 100); });
    StepRight(10);
    // Copied out now because the second dialog and the repaint after it overwrite the model.
    const double distance20 = m_view.model().m_distance;
    const double voltage20 = m_view.model().m_voltage2;
    EXPECT_NEAR(distance20, (74 + 100) * 20 / 345.0, 1e-9);
    EXPECT_NEAR(voltage20, 0.51, 0.005);

    // OK also sends the coil back to shift 0, so the ten steps must be repeated below to compare
    // the same pixel position.
    RunDialog([](CParamsDlg& dialog) { dialog.Item<QRadioButton>(kRadio30)->click(); });
    EXPECT_EQ(m_view.layout().m_scaleLength, 30);
    EXPECT_EQ(m_view.model().m_voltage1, 100); // the other values as they were
    EXPECT_EQ(m_view.model().m_current1, double(0.954f));
    StepRight(10);
    EXPECT_EQ(m_view.layout().m_coilShift, 100);
    EXPECT_NEAR(m_view.layout().m_cmPerPixel, 30 / 345.0, 1e-12);
    // The same 174 pixels mean 174 · 20 / 345 = 10.09 cm on the first scale and 174 · 30 / 345 =
    // 15.13 cm on this one.
    EXPECT_NEAR(m_view.model().m_distance, (74 + 100) * 30 / 345.0, 1e-9);
    // A copy with the distance put in by hand, so ComputeU2 gives the expected voltage without
    // relying on the distance the view stored.
    CoilModel expected = m_view.model();
    expected.m_distance = (74 + 100) * 30 / 345.0;
    EXPECT_DOUBLE_EQ(m_view.model().m_voltage2, expected.ComputeU2());
    EXPECT_LT(m_view.model().m_voltage2, voltage20);
}

// Omega must still be 314.1592 to the last digit, which shows that Cancel skips the trip through
// text, and the shift of 30 shows that it does not send the coil back either.
TEST_F(ParamsTest, CancelChangesNothing) {
    StepRight(3);
    RunDialog(
        [](CParamsDlg& dialog) {
            Move(dialog, kSliderU1, 150);
            dialog.Item<QRadioButton>(kRadio10)->click();
        },
        false);
    EXPECT_EQ(m_view.model().m_voltage1, 0);
    EXPECT_EQ(m_view.model().m_omega, 314.1592);
    EXPECT_EQ(m_view.layout().m_scaleLength, 20);
    EXPECT_EQ(m_view.layout().m_coilShift, 30);
}

TEST_F(ParamsTest, LockedCommandOpensNothing) {
    m_view.SetActivated(0);
    // The count of 0 shows that the callback never ran, so no slider was moved.
    EXPECT_EQ(RunDialog([](CParamsDlg& dialog) { Move(dialog, kSliderU1, 100); }), 0);
    EXPECT_EQ(m_view.model().m_voltage1, 0);
    EXPECT_EQ(m_view.model().m_omega, 314.1592);
}

} // namespace
