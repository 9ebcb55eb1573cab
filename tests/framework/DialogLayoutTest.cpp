// The layout of a dialog as shown: one horizontal factor just large enough for the texts it shows,
// found at and just past the edge where a value still fits; the entry edits' room for ten digits;
// factors that never shrink while the dialog is open; a picture that pushes the controls below it down;
// a dialog larger than its screen scrolled.
#include <DataExchange.h>
#include <Dialog.h>
#include <DialogLayout.h>
#include <DialogRelations.h>

#include <QLineEdit>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using enum ControlKind;

constexpr int kShown = 1000; // read-only: room for its value only
constexpr int kEntry = 1001; // an entry edit

const DialogTemplate& NarrowTemplate() {
    static const DialogTemplate resource{
        902,
        "Узкий",
        150,
        60,
        {
            {Static, IDC_STATIC, "X =", 5, 6, 20, 8},
            {Edit, kShown, "", 30, 4, 30, 12, StyleReadOnly},
            {Static, IDC_STATIC, "Y =", 65, 6, 20, 8},
            {Edit, kEntry, "", 90, 4, 35, 12},
            {DefaultPushButton, IDOK, "OK", 95, 40, 50, 14},
        },
    };
    return resource;
}

class NarrowDialog : public Dialog {
public:
    NarrowDialog() : Dialog(NarrowTemplate()) {}
    QString m_shown;
    QString m_entry;
    QRect m_picture;

    QRect PictureArea(QSize) const override { return m_picture; }

protected:
    void DoDataExchange(DataExchange* pDX) override {
        DDX_Text(pDX, kShown, m_shown);
        DDX_Text(pDX, kEntry, m_entry);
    }
};

int Advance(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().horizontalAdvance(text);
}

// The most eights the read-only edit shows whole at the template's own units, by a search over lengths.
int EightsThatFit() {
    NarrowDialog probe;
    const QLineEdit& edit = *probe.Item<QLineEdit>(kShown);
    int n = 0;
    while (Advance(edit, QString(n + 1, QLatin1Char('8'))) <= Dialog::EditTextRoom(&edit))
        ++n;
    return n;
}

TEST(DialogLayoutTest, GrowsOnlyPastTheLastValueThatFits) {
    const int fit = EightsThatFit();
    ASSERT_GT(fit, 2);
    // The entry edit hidden, the read-only edit's value is the one text that needs room.
    NarrowDialog atEdge;
    atEdge.GetDlgItem(kEntry)->hide();
    atEdge.m_shown = QString(fit, QLatin1Char('8'));
    atEdge.Open();
    EXPECT_EQ(atEdge.Units().FactorX(), 1.0);
    EXPECT_EQ(atEdge.size(), QSize(atEdge.BaseUnits().ToPixelsX(150), atEdge.BaseUnits().ToPixelsY(60)));

    NarrowDialog past;
    past.GetDlgItem(kEntry)->hide();
    past.m_shown = QString(fit + 1, QLatin1Char('8'));
    past.Open();
    const QLineEdit& edit = *past.Item<QLineEdit>(kShown);
    const int text = Advance(edit, past.m_shown);
    EXPECT_GT(past.Units().FactorX(), 1.0);
    EXPECT_EQ(past.Units().FactorY(), 1.0);
    EXPECT_GE(Dialog::EditTextRoom(&edit), text);
    EXPECT_LE(Dialog::EditTextRoom(&edit), text + 2); // just enough: within the rounding of two edges
    ExpectDialogAsShown(past);
}

TEST(DialogLayoutTest, EntryEditHasRoomForTenDigits) {
    NarrowDialog dialog;
    dialog.m_shown = QStringLiteral("1");
    dialog.Open();
    const QLineEdit& entry = *dialog.Item<QLineEdit>(kEntry);
    const int digits = Advance(entry, QString(DialogLayout::kEntryCharacters, QLatin1Char('0')));
    // 35 units hold fewer than ten digits at the template's own units: the room comes from the factor.
    EXPECT_GT(dialog.Units().FactorX(), 1.0);
    EXPECT_GE(Dialog::EditTextRoom(&entry), digits);
    EXPECT_LE(Dialog::EditTextRoom(&entry), digits + 2);
    ExpectDialogAsShown(dialog);
}

TEST(DialogLayoutTest, StaysAsWideWhileOpenAndStartsAfreshOnTheNextOpening) {
    NarrowDialog dialog;
    dialog.m_shown = QString(3 * EightsThatFit(), QLatin1Char('8'));
    dialog.Open();
    const QSize wide = dialog.size();
    dialog.m_shown = QStringLiteral("8");
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.size(), wide);
    dialog.m_shown = QString(4 * EightsThatFit(), QLatin1Char('8'));
    dialog.UpdateData(false); // a longer value later: wider again
    EXPECT_GT(dialog.width(), wide.width());
    ExpectDialogAsShown(dialog);
    dialog.ClickButton(IDCANCEL);
    dialog.m_shown = QStringLiteral("8");
    dialog.Open();
    EXPECT_LT(dialog.width(), wide.width());
}

TEST(DialogLayoutTest, ControlsBelowAPictureBeginUnderIt) {
    NarrowDialog dialog;
    // 40 px high from the top, across the edits' row (their top is 4 units down).
    dialog.m_picture = QRect(0, 0, 400, 40);
    dialog.Open();
    const int top = dialog.Item<QLineEdit>(kShown)->y();
    EXPECT_GT(dialog.Units().FactorY(), 1.0);
    EXPECT_GE(top, 40 + DialogLayout::kPictureGap);
    EXPECT_LE(top, 40 + DialogLayout::kPictureGap + 1); // just below it
    ExpectDialogAsShown(dialog);
}

TEST(DialogLayoutTest, LargerThanItsScreenScrolls) {
    NarrowDialog dialog;
    const QSize screen = dialog.screen()->availableGeometry().size();
    dialog.m_shown = QString(20 * EightsThatFit() * screen.width() / 1000, QLatin1Char('8'));
    dialog.Open();
    EXPECT_TRUE(dialog.Scrolls());
    EXPECT_LE(dialog.width(), screen.width());
    EXPECT_GT(dialog.ClientSize().width(), dialog.width());
    const QLineEdit& edit = *dialog.Item<QLineEdit>(kShown);
    EXPECT_GE(Dialog::EditTextRoom(&edit), Advance(edit, dialog.m_shown)); // whole, scrolled to
    ExpectDialogAsShown(dialog);
}

} // namespace
