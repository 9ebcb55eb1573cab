// Data exchange of the framework's dialogs: the old platform's number texts, parser and messages.
#include <DataExchange.h>
#include <Dialog.h>
#include <MessageBox.h>

#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Checks the exchange between a dialog's members and its edits in two layers. Tests of NumberText
// call Format, ParseReal and ParseInt directly; the others drive an ExchangeDialog through a
// fixture that opens it and puts "1" in its six edits. UpdateData(false) shows the members in the
// edits, while UpdateData(true) or the OK button reads the edits back in the order of
// DoDataExchange and goes no further than the first refused entry. The member m_last is exchanged
// last, so its value tells whether a reading pass got to the end.
const DialogTemplate& ExchangeTemplate() {
    static const DialogTemplate resource{
        900,
        "Exchange",
        200,
        120,
        {
            {ControlKind::DefaultPushButton, IDOK, "OK", 150, 5, 40, 14},
            {ControlKind::PushButton, IDCANCEL, "Cancel", 150, 25, 40, 14},
            {ControlKind::Edit, 1000, "", 10, 5, 60, 12},
            {ControlKind::Edit, 1001, "", 10, 20, 60, 12},
            {ControlKind::Edit, 1002, "", 10, 35, 60, 12},
            {ControlKind::Edit, 1003, "", 10, 50, 60, 12},
            {ControlKind::Edit, 1004, "", 10, 65, 60, 12},
            {ControlKind::Edit, 1005, "", 10, 80, 60, 12},
        },
    };
    return resource;
}

// A float, a float limited to 0..1000, a double, an int, a string and a last float.
class ExchangeDialog : public Dialog {
public:
    ExchangeDialog() : Dialog(ExchangeTemplate()) {}
    float m_float = 0;
    float m_limited = 0;
    double m_double = 0;
    int m_int = 0;
    QString m_text;
    float m_last = 0;

protected:
    // One routine serves both directions, so the order of its calls is also the order of reading.
    // The range check has to follow the DDX_Text of its own member, because it judges the value
    // that call has just stored.
    void DoDataExchange(DataExchange* pDX) override {
        DDX_Text(pDX, 1000, m_float);
        DDX_Text(pDX, 1001, m_limited);
        DDV_MinMaxFloat(pDX, m_limited, 0, 1000);
        DDX_Text(pDX, 1002, m_double);
        DDX_Text(pDX, 1003, m_int);
        DDX_Text(pDX, 1004, m_text);
        DDX_Text(pDX, 1005, m_last);
    }
};

class DataExchangeTest : public testing::Test {
protected:
    void SetUp() override {
        dlg.Open();
        // The ids run without a gap and match the template. "1" is valid as a real, an integer and
        // a string and lies within 0..1000, so a test that changes one edit has just one entry
        // that can be refused.
        for (int id = 1000; id <= 1005; ++id)
            dlg.SetDlgItemText(id, "1");
        // Set in the member alone: edit 1005 still holds "1", so a complete reading pass replaces
        // -7 and an interrupted one leaves it.
        dlg.m_last = -7;
    }
    // Declared before the dialog, so the log is constructed first and destroyed last, and covers
    // the dialog's whole life.
    MessageBoxLog messages;
    ExchangeDialog dlg;
};

TEST(NumberTextTest, FormatsWithSixOrFifteenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Six significant digits for a float: 123456.7 rounds to 123457, and 0.02f does not show its
    // binary error. A million would need seven digits before the point, so it turns to the
    // exponent form.
    for (const Case& c : {Case{5, "5"}, Case{0.02f, "0.02"}, Case{2500, "2500"}, Case{123456.7f, "123457"},
                          Case{2500.5f, "2500.5"}, Case{-2500, "-2500"}, Case{0.1f, "0.1"},
                          Case{-1e6f, "-1e+06"}, Case{1.5e-7f, "1.5e-07"}, Case{0, "0"}})
        EXPECT_EQ(NumberText::Format(c.value), c.text) << c.value;
    // Without the f suffix these are doubles and get fifteen digits. In the next line the digits
    // 678 after the fifteenth round ...345 up to ...346.
    EXPECT_EQ(NumberText::Format(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(NumberText::Format(1.23456789012345678e-10), "1.23456789012346e-10");
    EXPECT_EQ(NumberText::Format(670), "670");
}

TEST(NumberTextTest, ParsesLikeTheOldPlatform) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Blanks around the number are dropped, but the rest has to be a number to its last character.
    // Zero is judged by its text: "0", "00" and "0e-400" begin with the digit 0 and are read,
    // while "-0" and ".0" are refused. A value too large ("1e400") or too small ("1e-400") for a
    // double is refused as well, not turned into infinity or zero.
    const Case cases[] = {
        {"5", 5},
        {"  2500 ", 2500},
        {"\t0.02", 0.02},
        {"+3", 3},
        {"-7.5", -7.5},
        {"1e3", 1000},
        {"2.5E-2", 0.025},
        {"0", 0},
        {"0.0", 0},
        {"00", 0},
        {".5", 0.5},
        {"5.", 5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1e", std::nullopt},
        {"-0", std::nullopt},
        {".0", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"1e-400", std::nullopt},
        {"0e-400", 0},
        {"5 5", std::nullopt},
    };
    // Comparing optionals keeps a refusal apart from a zero that was read: nullopt is not equal to
    // 0.
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::ParseReal(c.text), c.value) << '"' << c.text << '"';
}

// The decimal comma stands where the point would: the rules of the point apply to it, and a text with
// a second comma, or a comma and a point, is no number.
TEST(NumberTextTest, ReadsTheDecimalComma) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // The pairs mirror the cases with a point: ",5" is read like ".5", and ",0" is refused like
    // ".0". A mark after the exponent ("1e3,5") or a blank inside the number ("1, 5") also makes
    // the text no number.
    const Case cases[] = {
        {"2,5", 2.5},
        {" 2,5\t", 2.5},
        {"-7,5", -7.5},
        {"+0,25", 0.25},
        {",5", 0.5},
        {"5,", 5},
        {"0,0", 0},
        {"1,5e3", 1500},
        {"2,5E-2", 0.025},
        {",0", std::nullopt},
        {"-0,0", std::nullopt},
        {",", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.2,3", std::nullopt},
        {"1,2.3", std::nullopt},
        {"1e3,5", std::nullopt},
        {"1, 5", std::nullopt},
        {"1 ,5", std::nullopt},
        {"1,5,", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::ParseReal(c.text), c.value) << '"' << c.text << '"';
    // An integer has no decimal mark.
    EXPECT_EQ(NumberText::ParseInt("1,5"), std::nullopt);
    // Refused although its value would be whole: the form of the text decides.
    EXPECT_EQ(NumberText::ParseInt("1,0"), std::nullopt);
}

TEST(NumberTextTest, ParsesIntegers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // 2147483647 is the largest 32-bit int and is still read; 99999999999 does not fit and gives
    // nullopt instead of a wrapped or clamped value.
    const Case cases[] = {{"12", 12},
                          {"  670", 670},
                          {"-3 ", -3},
                          {"0", 0},
                          {"", std::nullopt},
                          {"1.5", std::nullopt},
                          {"-0", std::nullopt},
                          {"x", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"2147483647", 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(DataExchangeTest, ShowsMembersInTheirEdits) {
    dlg.m_float = 123456.7f;
    dlg.m_limited = 0.02f;
    dlg.m_double = 1.0 / 3;
    dlg.m_int = -12;
    dlg.m_text = "текст";
    ASSERT_TRUE(dlg.UpdateData(false));
    EXPECT_EQ(dlg.GetDlgItemText(1000), "123457");
    EXPECT_EQ(dlg.GetDlgItemText(1001), "0.02");
    EXPECT_EQ(dlg.GetDlgItemText(1002), "0.333333333333333");
    // QLineEdit leaves the cursor at the end after its text is set, which would scroll a text
    // wider than the edit to its last digits.
    EXPECT_EQ(dlg.Item<QLineEdit>(1002)->cursorPosition(), 0) << "a long text is shown from its beginning";
    EXPECT_EQ(dlg.GetDlgItemText(1003), "-12");
    EXPECT_EQ(dlg.GetDlgItemText(1004), "текст");
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(DataExchangeTest, ReadsEveryMemberOnOk) {
    dlg.SetDlgItemText(1000, "2500.5");
    dlg.SetDlgItemText(1001, "1000");
    dlg.SetDlgItemText(1002, "0.123456789012345");
    dlg.SetDlgItemText(1003, " 670");
    dlg.SetDlgItemText(1004, "abc");
    dlg.SetDlgItemText(1005, "5");
    dlg.ClickButton(IDOK);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    // Exact comparison holds here, since 2500.5 has an exact float form.
    EXPECT_EQ(dlg.m_float, 2500.5f);
    EXPECT_EQ(dlg.m_limited, 1000.0f);
    EXPECT_EQ(dlg.m_double, 0.123456789012345);
    EXPECT_EQ(dlg.m_int, 670);
    EXPECT_EQ(dlg.m_text, "abc");
    EXPECT_EQ(dlg.m_last, 5.0f);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(DataExchangeTest, EntriesTakeTheDecimalComma) {
    dlg.SetDlgItemText(1000, "2,5");
    dlg.SetDlgItemText(1001, "999,75");
    dlg.SetDlgItemText(1002, "0,123456789012345");
    // The edits not set here keep their "1" from SetUp, so OK passes through them and ends the
    // dialog.
    dlg.ClickButton(IDOK);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.m_float, 2.5f);
    EXPECT_EQ(dlg.m_limited, 999.75f);
    EXPECT_EQ(dlg.m_double, 0.123456789012345);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(DataExchangeTest, RangeBoundsAreIncluded) {
    for (const char* text : {"0", "1000", "500.25"}) {
        // UpdateData(true) reads without ending the dialog, so one open dialog serves all three
        // texts; OK would close it after the first.
        dlg.SetDlgItemText(1001, text);
        EXPECT_TRUE(dlg.UpdateData(true)) << text;
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// A refused entry: its message, the focus back on its edit, the dialog open, no later member read.
struct Refusal {
    int id;
    const char* text;
    const char* message;
};

// Takes the opened dialog and the message log from the fixture. Each parameter gets a fixture of
// its own, so no refusal carries over to the next.
class DataExchangeRefusalTest : public DataExchangeTest, public testing::WithParamInterface<Refusal> {};

TEST_P(DataExchangeRefusalTest, StopsAtTheRefusedEdit) {
    const Refusal refusal = GetParam();
    dlg.SetDlgItemText(refusal.id, refusal.text);
    dlg.ClickButton(IDOK);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(messages.Messages(), QStringList{refusal.message});
    // focusWidget() gives the child that last took the focus within the dialog, so the check does
    // not need the window to be the active one.
    EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(refusal.id));
    auto* edit = dlg.Item<QLineEdit>(refusal.id);
    // The whole entry is selected, so the next typing replaces it. For the empty entry both sides
    // are empty.
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(dlg.m_last, -7.0f); // never reached
}

INSTANTIATE_TEST_SUITE_P(Entries, DataExchangeRefusalTest,
                         testing::Values(Refusal{1000, "abc", "Please enter a number."},
                                         Refusal{1000, "", "Please enter a number."},
                                         Refusal{1000, "-0", "Please enter a number."},
                                         Refusal{1000, "1e39", "Please enter a number."},
                                         Refusal{1001, "-1", "Please enter a number between 0 and 1000."},
                                         Refusal{1001, "1000.5", "Please enter a number between 0 and 1000."},
                                         Refusal{1001, "x", "Please enter a number."},
                                         Refusal{1002, "1e400", "Please enter a number."},
                                         Refusal{1003, "1.5", "Please enter an integer."},
                                         Refusal{1000, "1,2,3", "Please enter a number."},
                                         Refusal{1001, "1000,5", "Please enter a number between 0 and 1000."},
                                         Refusal{1003, "1,5", "Please enter an integer."}));

// A refusal does not undo what was read before it: m_float keeps 42 and m_limited even keeps 2000,
// outside its range. After a false result the members are a mixture of new and old values.
TEST_F(DataExchangeTest, MembersBeforeTheRefusedEditAreRead) {
    dlg.SetDlgItemText(1000, "42");
    dlg.SetDlgItemText(1001, "2000");
    dlg.SetDlgItemText(1002, "9");
    EXPECT_FALSE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_float, 42.0f);
    EXPECT_EQ(dlg.m_limited, 2000.0f); // read, then refused by its range check
    EXPECT_EQ(dlg.m_double, 0.0);      // not read
}

// A member shows a text that reads back: a zero comes out as "0" even when its sign bit is set (a
// typed "-1e-50" narrows to a negative float zero), since "-0" is not taken as a number.
TEST_F(DataExchangeTest, EveryShownValueReadsBack) {
    struct Case {
        float single;
        double wide;
        const char* text;
    };
    // The third row holds the negative values nearest to zero, which must not be shown as "-0". In
    // the fourth, 3.40282e38f lies just under the largest float, so its six-digit text still reads
    // back in range. A null text means that only the reading back is checked.
    const Case cases[] = {{-0.0f, -0.0, "0"},
                          {0.0f, 0.0, "0"},
                          {-1e-45f, -5e-324, nullptr},
                          {3.40282e38f, 1e300, nullptr},
                          {-2500.5f, -2500.5, "-2500.5"}};
    for (const Case& c : cases) {
        dlg.m_float = c.single;
        dlg.m_double = c.wide;
        ASSERT_TRUE(dlg.UpdateData(false));
        if (c.text) {
            EXPECT_EQ(dlg.GetDlgItemText(1000), c.text);
            EXPECT_EQ(dlg.GetDlgItemText(1002), c.text);
        }
        // This reads all six edits, now filled from the members. m_limited is still 0 and so
        // within its range, which leaves the two tested values as the only ones that could be
        // refused.
        EXPECT_TRUE(dlg.UpdateData(true))
            << dlg.GetDlgItemText(1000).toStdString() << " / " << dlg.GetDlgItemText(1002).toStdString();
        EXPECT_TRUE(messages.Messages().isEmpty()) << c.single;
        // Emptied so that a message from one case does not fail the cases after it.
        messages.Clear();
    }
}

// The range check acts only on reading. A member that starts out of range is shown as it is, with
// no message before anything was typed.
TEST_F(DataExchangeTest, RangeIsNotCheckedWhenShowing) {
    dlg.m_limited = -5;
    EXPECT_TRUE(dlg.UpdateData(false));
    EXPECT_EQ(dlg.GetDlgItemText(1001), "-5");
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(DataExchangeTest, CorrectedEntryIsAcceptedOnTheNextOk) {
    dlg.SetDlgItemText(1001, "-1");
    dlg.ClickButton(IDOK);
    ASSERT_FALSE(dlg.IsEnded());
    dlg.SetDlgItemText(1001, "0");
    dlg.ClickButton(IDOK);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    // The one message is from the first OK; the second press adds none.
    EXPECT_EQ(messages.Messages().size(), 1);
}

// "abc" would be refused on OK. No message and an unchanged m_float show that Cancel bypasses the
// exchange.
TEST_F(DataExchangeTest, CancelReadsNothing) {
    dlg.SetDlgItemText(1000, "abc");
    dlg.ClickButton(IDCANCEL);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_EQ(dlg.m_float, 0.0f);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

} // namespace
