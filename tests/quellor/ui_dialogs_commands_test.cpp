// The document's six dialog commands, each driven headless through a modal runner: what the dialog
// shows, what OK stores and recomputes, what Cancel leaves, what is refused, and the result tables of
// the default line.
#include <CoeffDialog.h>
#include <DataExchange.h>
#include <Dialog.h>
#include <FW.h>
#include <GradingFeedback.h>
#include <ListView.h>
#include <MessageBox.h>
#include <OutputFieldParameters.h>
#include <ParametersOfWiresDialog.h>
#include <PotentialDialog.h>
#include <Pt_TestDialog.h>
#include <QuellorDoc.h>
#include <QuellorDocCommands.h>
#include <QuellorReport.h>

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// A runner that drives the opened dialog as its own class.
template <class D> Dialog::ModalRunner As(std::function<void(D&)> act) {
    // act is moved into the returned closure, so the runner owns it and can be called after As has
    // returned.
    return [act = std::move(act)](Dialog& dialog) {
        // The cast gives null when the command opened a dialog of another class. ASSERT_NE then
        // returns from this closure only; the test itself goes on.
        auto* dlg = qobject_cast<D*>(&dialog);
        ASSERT_NE(dlg, nullptr) << "dialog " << dialog.Template().id;
        act(*dlg);
    };
}

// The whole study through the document's own equality; the reports show where two studies differ.
void ExpectSameStudy(const CQuellorDoc& a, const CQuellorDoc& b) {
    // JSON comes first because a mismatch there prints the differing text, while the equality
    // below can only say that the studies differ.
    EXPECT_EQ(QuellorReport::Json(a), QuellorReport::Json(b));
    EXPECT_TRUE(a == b);
}

// Row and column numbers are padded to two characters and followed by a blank: 1 gives " 1 ".
QString Num(int n) {
    return QString::asprintf("%2i ", n);
}
// Three decimals and a trailing blank: 1e-11 gives "1.000e-11 ". The blank belongs to the cell's
// text and has to be in the expectations.
QString Val(double v) {
    return QString::asprintf("%.3e ", v);
}

class QuellorDocCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        doc.OnNewDocument();
        // Each request to update the views is counted, so a test can tell a command that repaints
        // from one that does not.
        doc.m_updateAllViews = [this] { ++repaints; };
    }
    // A study under way: two marks, entries and a grade.
    void StartStudy() {
        doc.AddMark(1, 1);
        doc.AddMark(3, 2);
        EnteredPotentials entered;
        entered.max = 2000;
        entered.min = -2000;
        entered.level[3] = 150;
        doc.ApplyEnteredPotentials(entered);
        // The grade is set by hand after the entries were applied, so there is an accepted answer
        // to lose whatever the grading gave.
        doc.m_answerOk[0] = 1;
        // The flag is cleared last, since the steps above may set it, so that a later change of it
        // comes from the command under test.
        doc.m_modified = false;
    }
    // The test must have filled snapshot beforehand; otherwise the document is compared with a
    // default-constructed one.
    void ExpectUnchanged() {
        CQuellorDoc before = snapshot;
        ExpectSameStudy(doc, before);
    }

    CQuellorDoc doc;
    CQuellorDoc snapshot;
    int repaints = 0;
    // Messages are collected here for the life of the fixture, so tests can check their number and
    // text and nobody has to close a box.
    MessageBoxLog messages;
    QuellorDocCommands commands{doc, nullptr};
};

TEST_F(QuellorDocCommandsTest, LineParametersShowTheLineAndOkRestartsTheStudy) {
    StartStudy();
    // 0.1 has no exact float form. The edit is left untouched, so the change checked below comes
    // from the dialog's float member alone.
    doc.m_wirePotential[2] = 0.1;
    QStringList shown;
    // The runner has to be in place before the command is called, because the command opens the
    // dialog and the runner acts on it there.
    ScopedModalRunner runner(As<CParametersOfWiresDialog>([&shown](CParametersOfWiresDialog& dlg) {
        // The identifiers run by quantity and not by wire: X of wires 1 to 3, then their Y, then
        // their potentials, then the radius, and last X and Y of the given point.
        for (int id = 1000; id <= 1011; ++id)
            shown << dlg.GetDlgItemText(id);
        dlg.SetDlgItemText(1010, "6"); // the given point moved: a changed line
        dlg.ClickButton(IDOK);
    }));
    commands.OnLineParameters();
    EXPECT_EQ(shown,
              QStringList({"2", "8", "8000", "4", "4", "4000", "2500", "-2500", "0.1", "0.02", "5", "5"}));
    // A changed line makes the old marks, entries and grades meaningless, so all of them are
    // expected to be cleared.
    EXPECT_EQ(doc.m_markCount, 0);
    EXPECT_EQ(doc.m_enteredMax, 0);
    EXPECT_EQ(doc.m_enteredMin, 0);
    EXPECT_TRUE(std::all_of(std::begin(doc.m_enteredLevel), std::end(doc.m_enteredLevel),
                            [](float v) { return v == 0; }));
    EXPECT_TRUE(
        std::all_of(std::begin(doc.m_answerOk), std::end(doc.m_answerOk), [](int v) { return v == 0; }));
    EXPECT_EQ(doc.m_wirePotential[0], 2500.0);
    EXPECT_EQ(doc.m_wirePotential[2], double(0.1f)); // narrowed to float and widened back
    EXPECT_EQ(QString::asprintf("%.15g", doc.m_wirePotential[2]), "0.100000001490116");
    EXPECT_EQ(doc.m_streamWeight[1], -250.0);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(QuellorDocCommandsTest, LineParametersTakeTheEntryAndKeepIt) {
    ScopedModalRunner enter(As<CParametersOfWiresDialog>([](CParametersOfWiresDialog& dlg) {
        dlg.SetDlgItemText(1000, "1.5");
        dlg.SetDlgItemText(1004, "6");
        dlg.SetDlgItemText(1006, "2500.5");
        // More digits than a float shows at six significant ones. The document must hold the
        // nearest float, and only the display is rounded.
        dlg.SetDlgItemText(1007, "123456.7");
        dlg.SetDlgItemText(1009, "0.05");
        dlg.SetDlgItemText(1011, "7");
        dlg.ClickButton(IDOK);
    }));
    commands.OnLineParameters();
    EXPECT_EQ(doc.m_wire[0].x, 1.5f);
    EXPECT_EQ(doc.m_wire[1].y, 6.0f);
    EXPECT_EQ(doc.m_wirePotential[0], 2500.5);
    EXPECT_EQ(doc.m_wirePotential[1], double(123456.7f));
    EXPECT_EQ(doc.m_wireRadius, 0.05f);
    EXPECT_EQ(doc.m_pointY, 7.0f);
    EXPECT_TRUE(doc.m_modified);

    // The second opening shows the stored values again: 123456.7 appears as "123457". It is left
    // by Cancel, so the rounded text is not written back.
    QStringList shown;
    ScopedModalRunner reopen(As<CParametersOfWiresDialog>([&shown](CParametersOfWiresDialog& dlg) {
        shown << dlg.GetDlgItemText(1006) << dlg.GetDlgItemText(1007);
        dlg.ClickButton(IDCANCEL);
    }));
    commands.OnLineParameters();
    EXPECT_EQ(shown, QStringList({"2500.5", "123457"}));
}

TEST_F(QuellorDocCommandsTest, LineParametersCancelRepaintsAndChangesNothing) {
    StartStudy();
    snapshot = doc;
    ScopedModalRunner runner(As<CParametersOfWiresDialog>([](CParametersOfWiresDialog& dlg) {
        dlg.SetDlgItemText(1000, "3");
        // Escape is pressed inside the changed edit, so the key has to reach the dialog as a
        // Cancel and the "3" must not be stored.
        QTest::keyClick(dlg.GetDlgItem(1000), Qt::Key_Escape);
    }));
    commands.OnLineParameters();
    ExpectUnchanged();
    // This command repaints once even on Cancel, unlike the work field and potentials commands,
    // whose Cancel tests expect 0.
    EXPECT_EQ(repaints, 1);
}

// Entries of dialog 130 that the line cannot take: the dialog says why and stays open.
struct LineRefusal {
    // The name also becomes the test's name, once its blanks are replaced.
    const char* name;
    std::vector<std::pair<int, const char*>> entries;
    const char* message; // a part of the message
};

// GoogleTest finds this function by argument-dependent lookup and prints the name for a failing
// case in place of the raw bytes.
void PrintTo(const LineRefusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// The document fixture is joined with WithParamInterface, so one test has both the commands and
// GetParam().
class LineRefusalTest : public QuellorDocCommandsTest, public testing::WithParamInterface<LineRefusal> {};

TEST_P(LineRefusalTest, KeepsTheDialogOpen) {
    const LineRefusal& refusal = GetParam();
    WorkField field = doc.GetWorkField();
    // With the default bottom edge at 0, no wire above the ground could lie below the field. At 3
    // the wires at height 4 still fit, while an entry of 2 does not.
    field.yMin = 3; // wire heights of 3 m and more lie in the work field
    doc.ApplyWorkField(field);
    doc.m_modified = false;
    // The snapshot is taken after the field is applied and the flag cleared, so ExpectUnchanged
    // also sees a modified flag set by a refused entry.
    snapshot = doc;
    bool stayedOpen = false;
    ScopedModalRunner runner(As<CParametersOfWiresDialog>([&](CParametersOfWiresDialog& dlg) {
        for (const auto& [id, text] : refusal.entries)
            dlg.SetDlgItemText(id, text);
        dlg.ClickButton(IDOK);
        // The state has to be read between OK and Cancel, because Cancel ends the dialog either
        // way.
        stayedOpen = !dlg.IsEnded() && dlg.isVisible();
        dlg.ClickButton(IDCANCEL);
    }));
    commands.OnLineParameters();
    EXPECT_TRUE(stayedOpen);
    // One message is expected per refusal, and the test stops on another count because the first
    // message is indexed next.
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_TRUE(messages.Messages()[0].contains(QString::fromUtf8(refusal.message)))
        << messages.Messages()[0].toStdString();
    ExpectUnchanged();
    EXPECT_EQ(repaints, 1);
}

// By numbers: height 0.01 is less than the default radius 0.02, so wire 1 touches the ground.
// Wires 1 and 2 stand 6 m apart at height 4, so radius 3.9 makes them overlap (7.8 > 6) without
// reaching the ground. The heights 0 and 0.01 are also below the field's edge of 3, yet the ground
// message is expected, so the ground check must come before the field check.
INSTANTIATE_TEST_SUITE_P(
    Entries, LineRefusalTest,
    testing::Values(
        LineRefusal{"letters", {{1000, "abc"}}, "Please enter a number."},
        LineRefusal{"empty", {{1009, ""}}, "Please enter a number."},
        LineRefusal{"zero radius", {{1009, "0"}}, "Радиус"},
        LineRefusal{"wire on the ground", {{1003, "0"}}, "Провод 1"},
        LineRefusal{"wire into the ground", {{1003, "0.01"}}, "Провод 1 касается земли"},
        LineRefusal{"overlapping wires", {{1009, "3.9"}}, "Провода 1 и 2 касаются"},
        LineRefusal{"two wires at one place", {{1001, "2"}}, "в одной точке"},
        LineRefusal{"given point on a wire", {{1010, "8"}, {1011, "4"}}, "Заданная точка лежит на проводе 2"},
        LineRefusal{"wire below the work field", {{1005, "2"}}, "Провод 3 лежит ниже нижней границы"}),
    [](const testing::TestParamInfo<LineRefusal>& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter's name, so "zero
        // radius" becomes "zero_radius".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(QuellorDocCommandsTest, RefusedLineIsTakenOnceCorrected) {
    ScopedModalRunner runner(As<CParametersOfWiresDialog>([](CParametersOfWiresDialog& dlg) {
        dlg.SetDlgItemText(1009, "0");
        // The first OK is refused and leaves the dialog open, so the same dialog can take the
        // corrected radius and end with the second OK.
        dlg.ClickButton(IDOK);
        dlg.SetDlgItemText(1009, "0.03");
        dlg.ClickButton(IDOK);
        EXPECT_EQ(dlg.Result(), IDOK);
    }));
    commands.OnLineParameters();
    EXPECT_EQ(doc.m_wireRadius, 0.03f);
    // The one message belongs to the refused zero; the accepted entry adds none.
    EXPECT_EQ(messages.Messages().size(), 1);
}

TEST_F(QuellorDocCommandsTest, WireAtTheBottomEdgeIsTaken) {
    ScopedModalRunner runner(As<CParametersOfWiresDialog>([](CParametersOfWiresDialog& dlg) {
        dlg.SetDlgItemText(1003, "0.5");
        dlg.ClickButton(IDOK);
    }));
    // The field is set after the runner is made but before the command opens the dialog, which is
    // when the entry is checked.
    WorkField field = doc.GetWorkField();
    field.yMin = 0.5f;
    doc.ApplyWorkField(field);
    commands.OnLineParameters();
    // A height equal to the bottom edge is accepted, so the limit is inclusive. 0.5 is exact in
    // float, so no rounding blurs the comparison.
    EXPECT_EQ(doc.m_wire[0].y, 0.5f);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(QuellorDocCommandsTest, WorkFieldOkStoresTheFieldAndRecomputesOnlyTheSteps) {
    StartStudy();
    snapshot = doc;
    QStringList shown;
    ScopedModalRunner runner(As<CFW>([&shown](CFW& dlg) {
        for (int id = 1000; id <= 1003; ++id)
            shown << dlg.GetDlgItemText(id);
        dlg.SetDlgItemText(1000, "0");  // Xmin at its lower bound
        dlg.SetDlgItemText(1001, "-5"); // Xmax and Ymin are not range-checked
        dlg.SetDlgItemText(1002, "-5");
        dlg.SetDlgItemText(1003, "1000"); // Ymax at its upper bound
        dlg.ClickButton(IDOK);
    }));
    commands.OnWorkFieldSize();
    EXPECT_EQ(shown, QStringList({"0", "10", "0", "10"}));
    EXPECT_EQ(doc.m_xMin, 0.0f);
    EXPECT_EQ(doc.m_xMax, -5.0f);
    EXPECT_EQ(doc.m_yMin, -5.0f);
    EXPECT_EQ(doc.m_yMax, 1000.0f);
    // A step is a tenth of the signed extent: (−5 − 0) / 10 = −0.5 and (1000 − (−5)) / 10 = 100.5.
    // A reversed field therefore gives a negative step.
    EXPECT_FLOAT_EQ(doc.m_stepX, -0.5f);
    EXPECT_FLOAT_EQ(doc.m_stepY, 100.5f);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(messages.Messages().isEmpty());
    // The values that may change are copied into the snapshot, so the comparison below demands
    // that the rest of the study is as before. Xmin needs no copy: it was 0 and was entered as 0.
    snapshot.m_xMax = doc.m_xMax;
    snapshot.m_yMin = doc.m_yMin;
    snapshot.m_yMax = doc.m_yMax;
    snapshot.m_stepX = doc.m_stepX;
    snapshot.m_stepY = doc.m_stepY;
    snapshot.m_modified = doc.m_modified;
    ExpectUnchanged(); // marks, entries, grades and coefficients stay
}

TEST_F(QuellorDocCommandsTest, WorkFieldCancelChangesNothing) {
    snapshot = doc;
    ScopedModalRunner runner(As<CFW>([](CFW& dlg) {
        dlg.SetDlgItemText(1001, "50");
        // Closing the window counts as Cancel, so the 50 typed above is dropped.
        dlg.close();
    }));
    commands.OnWorkFieldSize();
    ExpectUnchanged();
    EXPECT_EQ(repaints, 0);
}

struct FieldRefusal {
    int id;
    const char* text;
    const char* message;
};

// The cases have no names of their own, so a failing one is described by its edit and the text
// entered.
void PrintTo(const FieldRefusal& refusal, std::ostream* out) {
    *out << "edit " << refusal.id << " \"" << refusal.text << '"';
}

class FieldRefusalTest : public QuellorDocCommandsTest, public testing::WithParamInterface<FieldRefusal> {};

TEST_P(FieldRefusalTest, KeepsTheDialogOpen) {
    const FieldRefusal& refusal = GetParam();
    snapshot = doc;
    QWidget* focus = nullptr;
    bool stayedOpen = false;
    ScopedModalRunner runner(As<CFW>([&](CFW& dlg) {
        dlg.SetDlgItemText(refusal.id, refusal.text);
        dlg.ClickButton(IDOK);
        stayedOpen = !dlg.IsEnded();
        // The focus is noted only if it is on the refused edit. Afterwards the pointer is just
        // compared with null and not dereferenced, so the dialog need not outlive the runner.
        focus = dlg.focusWidget() == dlg.GetDlgItem(refusal.id) ? dlg.focusWidget() : nullptr;
        dlg.ClickButton(IDCANCEL);
    }));
    commands.OnWorkFieldSize();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_TRUE(messages.Messages()[0].startsWith(QString::fromUtf8(refusal.message)))
        << messages.Messages()[0].toStdString();
    // Of these entries, only Xmin and Ymax have the range from 0 to 1000, and the return of the
    // focus is checked for those two alone.
    if (refusal.id == 1000 || refusal.id == 1003) {
        EXPECT_NE(focus, nullptr) << "the focus goes back to the refused edit";
    }
    ExpectUnchanged();
    EXPECT_EQ(repaints, 0);
}

// The default field runs from 0 to 10 both ways, so Xmax 0 gives no width and Ymin 10 no height.
// 1000.5 is just past the upper bound. 1e38 still fits a float, so it is refused for the extent it
// gives and not as an unreadable number.
INSTANTIATE_TEST_SUITE_P(
    Entries, FieldRefusalTest,
    testing::Values(
        FieldRefusal{1000, "-1", "Please enter a number between 0 and 1000."},
        FieldRefusal{1003, "1000.5", "Please enter a number between 0 and 1000."},
        FieldRefusal{1001, "x", "Please enter a number."},
        FieldRefusal{1001, "0", "Ширина рабочего поля равна нулю"},
        FieldRefusal{1002, "10", "Высота рабочего поля равна нулю"},
        FieldRefusal{1001, "1e38", "Ширина рабочего поля |Xmax − Xmin| не может превышать 2.07692e+34 м"},
        FieldRefusal{1002, "-1e38", "Высота рабочего поля |Ymax − Ymin| не может превышать 2.07692e+34 м"}));

TEST_F(QuellorDocCommandsTest, SetPotentialsOpenWithTheEntriesAndGradeTheNewOnes) {
    StartStudy();
    QStringList shown;
    EnteredPotentials typed;
    typed.max = 2400;
    typed.min = -2400;
    // Eight levels in seven equal steps of about 685.714 V from −2400 to 2400. Most have no short
    // decimal: the second, −1714.2857, is typed as "-1714.29".
    for (int i = 0; i < 8; ++i)
        typed.level[i] = float(-2400 + 4800 * i / 7.0);
    ScopedModalRunner runner(As<CPotentialDialog>([&](CPotentialDialog& dlg) {
        for (int id = 1000; id <= 1011; ++id)
            shown << dlg.GetDlgItemText(id);
        dlg.SetDlgItemText(1000, NumberText::Format(typed.max));
        dlg.SetDlgItemText(1001, NumberText::Format(typed.min));
        for (int i = 0; i < 8; ++i)
            dlg.SetDlgItemText(1002 + i, NumberText::Format(typed.level[i]));
        dlg.ClickButton(IDOK);
        // The dialog's array is longer than the eight lines. The ninth element is not typed into
        // and must stay 0.
        EXPECT_EQ(dlg.m_linePotential[8], 0.0f);
    }));
    commands.OnSetPotentials();
    EXPECT_EQ(shown, QStringList({"2000", "-2000", "0", "0", "0", "150", "0", "0", "0", "0", "0", ""}));
    // The expected study is a copy of the present document with the same entries applied directly,
    // so entries and grades must agree with what the command stored. The marks come along with the
    // copy and are therefore checked separately below.
    CQuellorDoc expected = doc;
    EnteredPotentials stored;
    // The numbers pass through text and back as they do in the dialog. Comparing with the
    // unrounded values would fail on the digits lost in formatting.
    stored.max = float(NumberText::ParseReal(NumberText::Format(typed.max)).value());
    stored.min = float(NumberText::ParseReal(NumberText::Format(typed.min)).value());
    for (int i = 0; i < 8; ++i)
        stored.level[i] = float(NumberText::ParseReal(NumberText::Format(typed.level[i])).value());
    expected.ApplyEnteredPotentials(stored);
    snapshot = expected;
    ExpectUnchanged();
    EXPECT_EQ(doc.m_enteredMax, 2400.0f);
    EXPECT_EQ(doc.m_markCount, 2);
    EXPECT_EQ(repaints, 1);
}

// After the dialog the status bar says how many lines were accepted and how far each refused one is off,
// |entered − computed| / |computed|: here line K, entered at 1.5 times its computed potential, is 50 %
// off (it is refused: 0.5 / 1.5 of the entry is past 30 %, and past 10 % of the range).
TEST_F(QuellorDocCommandsTest, SetPotentialsSayWhichLinesWereAcceptedAndHowFarOffTheOthersAre) {
    StartStudy();
    // The computed levels have to be brought up to date before they are read and typed in as
    // answers.
    doc.ComputePotentialLevels();
    // The line farthest from 0 V is chosen, since half of its potential is the largest error of
    // that kind. For a line near 0 V the same 50 % could stay within the tolerance of 10 % of the
    // range.
    int far = 0;
    for (int i = 1; i < 8; ++i)
        if (std::fabs(doc.m_potentialLevel[i]) > std::fabs(doc.m_potentialLevel[far]))
            far = i;
    QString status;
    // The status text is caught in a local variable in place of a status bar.
    commands.m_showStatus = [&status](const QString& text) { status = text; };
    ScopedModalRunner runner(As<CPotentialDialog>([&](CPotentialDialog& dlg) {
        dlg.SetDlgItemText(1000, NumberText::Format(doc.m_potentialMax));
        dlg.SetDlgItemText(1001, NumberText::Format(doc.m_potentialMin));
        for (int i = 0; i < 8; ++i)
            dlg.SetDlgItemText(1002 + i,
                               NumberText::Format(doc.m_potentialLevel[i] * (i == far ? 1.5f : 1.0f)));
        dlg.ClickButton(IDOK);
    }));
    commands.OnSetPotentials();
    // far counts from 0 and the message counts lines from 1.
    EXPECT_EQ(status, QString("Принято линий: 7 из 8; линия %1: отклонение 50 %").arg(far + 1));
}

// The measure at its rounding edges and against a computed 0 V, by hand.
TEST(GradingFeedbackTest, DeviationInWholePerCentOfTheComputedValue) {
    // By numbers: |112.4 − 100| / 100 is 12.4 % and rounds down, while 112.6 rounds up to 13 %.
    // The sign of the computed value does not matter, as −88 against −100 gives 12 %, and opposite
    // signs can pass 100 %: |−4 − 4| / 4 = 200 %. Against a computed 0 there is no ratio, so a
    // dash stands for any error and 0 % for an exact answer.
    const struct {
        float entered, computed;
        const char* shown;
    } cases[] = {{112.4f, 100, "12 %"}, {112.6f, 100, "13 %"}, {-88, -100, "12 %"}, {200, 100, "100 %"},
                 {100, 100, "0 %"},     {0, 0, "0 %"},         {1, 0, "—"},         {-4, 4, "200 %"}};
    for (const auto& c : cases)
        EXPECT_EQ(GradingFeedback::Percent(c.entered, c.computed), QString::fromUtf8(c.shown))
            << c.entered << " " << c.computed;
}

TEST_F(QuellorDocCommandsTest, SetPotentialsCancelChangesNothing) {
    StartStudy();
    // Taken after StartStudy, so the earlier entries, marks and grade must all survive the Cancel.
    snapshot = doc;
    ScopedModalRunner runner(As<CPotentialDialog>([](CPotentialDialog& dlg) {
        dlg.SetDlgItemText(1000, "1");
        dlg.ClickButton(IDCANCEL);
    }));
    commands.OnSetPotentials();
    ExpectUnchanged();
    EXPECT_EQ(repaints, 0);
}

TEST_F(QuellorDocCommandsTest, LinePotentialValuesShowTheComputedLevelsReadOnly) {
    snapshot = doc;
    // OK, Escape and the window's close button each get a pass, with a fresh runner and fresh
    // results, because no route may write the shown values back.
    for (auto close : std::vector<std::function<void(Dialog&)>>{
             [](Dialog& dlg) { dlg.ClickButton(IDOK); },
             [](Dialog& dlg) { QTest::keyClick(dlg.GetDlgItem(1000), Qt::Key_Escape); },
             [](Dialog& dlg) { dlg.close(); }}) {
        QStringList shown;
        bool readOnly = true;
        ScopedModalRunner runner(As<CPt_TestDialog>([&](CPt_TestDialog& dlg) {
            for (int id = 1000; id <= 1009; ++id) {
                shown << dlg.GetDlgItemText(id);
                // One edit that can be written to makes the flag false for the whole pass.
                readOnly = readOnly && dlg.Item<QLineEdit>(id)->isReadOnly();
            }
            close(dlg);
        }));
        commands.OnLinePotentialValues();
        // The order follows the identifiers: maximum in 1000, minimum in 1001, then the eight
        // levels up to 1009.
        QStringList expected{NumberText::Format(doc.m_potentialMax), NumberText::Format(doc.m_potentialMin)};
        for (float level : doc.m_potentialLevel)
            expected << NumberText::Format(level);
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(readOnly);
    }
    ExpectUnchanged();
    EXPECT_EQ(repaints, 0);
}

// Four columns of one width, but for a heading that needs more: its column is widened and the value
// columns share the rest. Every heading and every cell is shown whole.
void ExpectWholeColumns(ListView* list, int width) {
    int total = 0;
    for (int column = 0; column < list->ColumnCount(); ++column) {
        const QString heading = list->ColumnHeading(column);
        EXPECT_EQ(list->ShownHeading(column).toStdString(), heading.toStdString());
        EXPECT_LE(list->HeadingWidth(heading), list->ColumnWidth(column)) << heading.toStdString();
        // While the first heading fits, all columns must have exactly the common width. If it does
        // not, only the fit of each text and the total below are checked.
        if (list->HeadingWidth(list->ColumnHeading(0)) <= width) {
            EXPECT_EQ(list->ColumnWidth(column), width) << heading.toStdString();
        }
        for (int row = 0; row < list->ItemCount(); ++row)
            EXPECT_LE(list->HeadingWidth(list->ItemText(row, column)), list->ColumnWidth(column))
                << heading.toStdString() << " row " << row;
        total += list->ColumnWidth(column);
    }
    // The total may fall short by up to 2 pixels, the remainder when three value columns share
    // what is left. With width 100 and a first column of 131, 269 / 3 gives 89 each and 131 + 267
    // = 398.
    EXPECT_LE(total, 4 * width);
    EXPECT_GE(total, 4 * width - 2);
}

// The matrix lists: row 0 holds the column numbers (when numbered), column 0 the row numbers, and the
// cell in row i and column j element (j, i).
void ExpectMatrixList(ListView* list, const char* heading, const char* valueHeading, const double (&m)[4][4],
                      bool numberedColumns, int width) {
    // These assertions leave only this helper, not the calling test, but they keep the code below
    // from using a null list or a missing row.
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ColumnCount(), 4);
    ASSERT_EQ(list->ItemCount(), 4);
    EXPECT_EQ(list->ColumnHeading(0), QString::fromUtf8(heading));
    for (int column = 0; column < 4; ++column) {
        if (column > 0) {
            EXPECT_EQ(list->ColumnHeading(column), valueHeading);
        }
        EXPECT_EQ(list->ColumnAlign(column), ListView::Align::Center);
    }
    ExpectWholeColumns(list, width);
    EXPECT_EQ(list->ItemText(0, 0), "");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(list->ItemText(k, 0), Num(k));
        // Without numbered columns the first row is still there, with empty cells, so the values
        // start in row 1 in both forms.
        EXPECT_EQ(list->ItemText(0, k), numberedColumns ? Num(k) : QString());
    }
    // The indexes are swapped on purpose: row 1, column 2 must show m[2][1]. Index 0 of the arrays
    // is not shown.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(list->ItemText(i, j), Val(m[j][i])) << heading << " row " << i << " column " << j;
}

void ExpectVectorList(ListView* list, const char* heading, const char* valueHeading, const double (&v)[4],
                      bool numberedColumns, int width) {
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ColumnCount(), 4);
    // A vector takes two rows: the column numbers, or blanks, and one row of values numbered 1.
    ASSERT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(list->ColumnHeading(0), QString::fromUtf8(heading));
    for (int column = 1; column < 4; ++column)
        EXPECT_EQ(list->ColumnHeading(column), valueHeading);
    ExpectWholeColumns(list, width);
    EXPECT_EQ(list->ItemText(0, 0), "");
    EXPECT_EQ(list->ItemText(1, 0), " 1 ");
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(list->ItemText(0, j), numberedColumns ? Num(j) : QString());
        EXPECT_EQ(list->ItemText(1, j), Val(v[j]));
    }
}

TEST_F(QuellorDocCommandsTest, CoefficientTableOfTheDefaultLine) {
    snapshot = doc;
    ScopedModalRunner runner(As<CCoeffDialog>([this](CCoeffDialog& dlg) {
        auto* alpha = dlg.Item<ListView>(1013);
        // Four equal columns share the list's inner width. The figure from this first list is used
        // for all four, so they must be equally wide inside.
        const int width = alpha->ClientWidth() / 4;
        EXPECT_GT(width, 0);
        // The expected capacitances are worked out from betta here: a wire's own one is the sum of
        // its row, a mutual one is the negated element above the diagonal, used for both places.
        // They are compared exactly below, so the order of the additions matters, since another
        // order can change the last bit.
        double C[4][4] = {};
        const auto& b = doc.m_betta;
        C[1][1] = b[1][1] + b[1][2] + b[1][3];
        C[2][2] = b[2][2] + b[2][1] + b[2][3];
        C[3][3] = b[3][3] + b[3][1] + b[3][2];
        C[1][2] = C[2][1] = -b[1][2];
        C[1][3] = C[3][1] = -b[1][3];
        C[2][3] = C[3][2] = -b[2][3];
        ExpectMatrixList(alpha, "Потенциальные Коэффициенты", "alpha(i,j)", doc.m_alpha, true, width);
        ExpectMatrixList(dlg.Item<ListView>(1014), "Емкостные Коэффициенты", "betta(i,j)", doc.m_betta, true,
                         width);
        ExpectVectorList(dlg.Item<ListView>(1015), "Линейные Плотности Зарядов", "tau(i)", doc.m_tau, true,
                         width);
        ExpectMatrixList(dlg.Item<ListView>(1016), "Собственные и Взаимные Емкости Проводов", "C(i,j)", C,
                         true, width);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                EXPECT_EQ(dlg.m_C[i][j], C[i][j]);
        dlg.ClickButton(IDOK);
    }));
    commands.OnCoefficientTable();
    ExpectUnchanged();
    EXPECT_EQ(repaints, 0);
}

TEST_F(QuellorDocCommandsTest, ResultTablesCloseByEveryRouteWithoutChange) {
    snapshot = doc;
    for (auto close : std::vector<std::function<void(Dialog&)>>{
             [](Dialog& dlg) { dlg.ClickButton(IDOK); },
             [](Dialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }, [](Dialog& dlg) { dlg.close(); }}) {
        int closed = 0;
        // The runner takes any Dialog and is not made with As, because it serves two commands that
        // open dialogs of different classes.
        ScopedModalRunner runner([&](Dialog& dlg) {
            close(dlg);
            closed += dlg.IsEnded();
        });
        commands.OnCoefficientTable();
        commands.OnFieldAndLineParameters();
        // IsEnded adds 1 for each dialog that its route closed, so 2 means that both commands
        // opened one and both ended.
        EXPECT_EQ(closed, 2);
    }
    ExpectUnchanged();
    EXPECT_EQ(repaints, 0);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST(CoeffDialogTest, PartialCapacitancesAreSymmetricEvenWhenBettaIsNot) {
    CCoeffDialog dlg;
    // The elements below the diagonal differ slightly from those above, as −1.1e-11 against
    // −1e-11, so the result shows which of the two is used.
    const double b[4][4] = {{0, 0, 0, 0},
                            {0, 5e-11, -1e-11, -2e-12},
                            {0, -1.1e-11, 6e-11, -3e-12},
                            {0, -2.2e-12, -3.3e-12, 7e-11}};
    // The 4 × 4 array is contiguous, so its 16 elements are copied in one run.
    std::copy(&b[0][0], &b[0][0] + 16, &dlg.m_betta[0][0]);
    dlg.Initialize();
    EXPECT_EQ(dlg.m_C[1][1], b[1][1] + b[1][2] + b[1][3]);
    // The own capacitance uses its own row, with b[2][1] and not b[1][2]: 6e-11 − 1.1e-11 − 3e-12
    // = 4.6e-11.
    EXPECT_EQ(dlg.m_C[2][2], b[2][2] + b[2][1] + b[2][3]);
    EXPECT_EQ(dlg.m_C[3][3], b[3][3] + b[3][1] + b[3][2]);
    EXPECT_EQ(dlg.m_C[1][2], 1e-11);
    // C[2][1] is taken from b[1][2] as well. From b[2][1] it would be 1.1e-11 and the table would
    // lose its symmetry.
    EXPECT_EQ(dlg.m_C[2][1], 1e-11);
    EXPECT_EQ(dlg.m_C[1][3], 2e-12);
    EXPECT_EQ(dlg.m_C[3][1], 2e-12);
    EXPECT_EQ(dlg.m_C[2][3], 3e-12);
    EXPECT_EQ(dlg.m_C[3][2], 3e-12);
    auto* list = dlg.Item<ListView>(1016);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(list->ItemText(i, j), list->ItemText(j, i));
    EXPECT_EQ(list->ItemText(2, 1), "1.000e-11 ");
    EXPECT_EQ(dlg.Item<ListView>(1014)->ItemText(2, 1), "-1.000e-11 "); // element (1, 2) of betta
    EXPECT_EQ(dlg.Item<ListView>(1014)->ItemText(1, 2), "-1.100e-11 "); // element (2, 1)
}

TEST_F(QuellorDocCommandsTest, FieldAndLineParametersOfTheDefaultLine) {
    snapshot = doc;
    bool refused = false;
    ScopedModalRunner runner(As<COutputFieldParameters>([&](COutputFieldParameters& dlg) {
        const int width = dlg.Item<ListView>(1013)->ClientWidth() / 4;
        ExpectMatrixList(dlg.Item<ListView>(1013), "Проводимости", "G(i,j)", doc.m_G, false, width);
        // Identifiers are unique only within a dialog: 1016 is a vector here and the capacitance
        // matrix in the coefficient dialog.
        ExpectVectorList(dlg.Item<ListView>(1016), "Токи Утечки", "I(i)", doc.m_I, false, width);
        EXPECT_EQ(dlg.GetDlgItemText(1000), QString::asprintf("%.15g", doc.m_energy));
        EXPECT_EQ(dlg.GetDlgItemText(1001), QString::asprintf("%.15g", doc.m_lossPower));
        EXPECT_EQ(dlg.GetDlgItemText(1002), QString::asprintf("%.6g", double(doc.m_pointPotential)));
        // The loss power can be typed over although it is a result, so OK reads it and refuses
        // text that is not a number.
        dlg.SetDlgItemText(1001, "много");
        dlg.ClickButton(IDOK);
        refused = !dlg.IsEnded();
        // Escape leaves without reading the edits, so the bad text neither blocks it nor brings a
        // second message.
        QTest::keyClick(dlg.GetDlgItem(1001), Qt::Key_Escape);
    }));
    commands.OnFieldAndLineParameters();
    EXPECT_TRUE(refused);
    EXPECT_EQ(messages.Messages(), QStringList{"Please enter a number."});
    ExpectUnchanged();
    EXPECT_EQ(repaints, 0);
}

TEST(OutputFieldParametersTest, ShowsEnergyWithFifteenDigitsAndThePointPotentialWithSix) {
    COutputFieldParameters dlg;
    // Values with endless decimals, so each edit's text shows how many digits its format keeps and
    // that the last one is rounded.
    dlg.m_energy = 1.0 / 3;
    dlg.m_lossPower = 2.0e-7 / 3;
    dlg.m_pointPotential = 1234.56789f;
    dlg.Initialize();
    EXPECT_EQ(dlg.GetDlgItemText(1000), "0.333333333333333");
    EXPECT_EQ(dlg.GetDlgItemText(1001), "6.66666666666667e-08");
    EXPECT_EQ(dlg.GetDlgItemText(1002), "1234.57");
}

} // namespace
