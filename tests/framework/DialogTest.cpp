// Dialogs from templates: layout in dialog units, controls, ending, modal running and drawing.
#include <DataExchange.h>
#include <Dialog.h>
#include <ImageCanvas.h>
#include <ListView.h>
#include <MessageBox.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using enum ControlKind;

// Builds dialogs from one template and follows them from layout to closing. The constructor
// creates the controls, Open shows the dialog and paints its client area, and a click, a key or
// closing the window ends it with IDOK or IDCANCEL; DoModal goes through the same course in one
// call and returns the result. SampleDialog counts commands, scroll notices and paints, so a test
// acts on a control and then reads a counter, the result or the drawn pixels. Separate tests cover
// the conversion of dialog units to pixels and the ListView behind the report list.
const DialogTemplate& SampleTemplate() {
    // The order of the items matters. The label and the group box share IDC_STATIC, so tests reach
    // them by position, as Controls()[0] and Controls()[4], and the expected tab order follows
    // this list. An item inserted further up shifts those positions.
    static const DialogTemplate resource{
        901,
        "Образец",
        240,
        160,
        {
            {Static, IDC_STATIC, "Метка = ", 5, 5, 40, 8},
            {Edit, 1000, "", 50, 4, 40, 12},
            {Edit, 1001, "", 50, 20, 40, 12, StyleReadOnly},
            {Edit, 1002, "", 50, 36, 40, 12, StyleHidden},
            {GroupBox, IDC_STATIC, "Группа", 2, 0, 100, 60},
            {RadioButton, 1007, "1", 110, 5, 20, 10, StyleGroup},
            {RadioButton, 1008, "2", 110, 17, 20, 10},
            {Trackbar, 1010, "", 5, 70, 130, 12, StyleNoTicks},
            {ReportList, 1013, "List1", 5, 90, 200, 40},
            {DefaultPushButton, IDOK, "OK", 180, 140, 50, 14},
            {PushButton, IDCANCEL, "Отмена", 120, 140, 50, 14},
            {PushButton, 1020, " ", 100, 140, 14, 14, StyleFlat},
        },
    };
    return resource;
}

class SampleDialog : public Dialog {
public:
    SampleDialog() : Dialog(SampleTemplate()) {
        BindCommand(1020, [this] { ++m_commands; });
    }
    int m_commands = 0;
    int m_scrolls = 0;
    // Counts calls of OnPaint alone; drawing through PaintClient does not raise it.
    int m_paints = 0;

protected:
    void OnHScroll(int id) override {
        if (id == 1010)
            ++m_scrolls;
    }
    // The green square marks a full repaint: the colour of pixel (1, 1) tells whether OnPaint or a
    // later PaintClient drew last.
    void OnPaint(Canvas& canvas) override {
        ++m_paints;
        canvas.FillRect({0, 0, 4, 4}, Stock::SolidBrush({0, 255, 0}));
    }
};

TEST(DialogUnitsTest, ConvertsWithTheFontBaseUnits) {
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height, so x becomes x * 6 / 4 and y becomes y * 13 / 8. For 239 this gives 358.5, rounded
    // to 359.
    const DialogUnits units(6, 13);
    EXPECT_EQ(units.ToPixelsX(4), 6);
    EXPECT_EQ(units.ToPixelsX(3), 5); // 4.5 rounds up
    EXPECT_EQ(units.ToPixelsX(239), 359);
    EXPECT_EQ(units.ToPixelsY(8), 13);
    EXPECT_EQ(units.ToPixelsY(12), 20); // 19.5 rounds up
    EXPECT_EQ(units.ToPixelsY(-8), -13);
    // Position and size are converted alike: 10 * 6 / 4 = 15, 16 * 13 / 8 = 26, 40 * 6 / 4 = 60
    // and 8 * 13 / 8 = 13.
    EXPECT_EQ(units.ToPixels(10, 16, 40, 8), QRect(15, 26, 60, 13));
}

TEST(DialogUnitsTest, BaseUnitsComeFromTheDialogFont) {
    const QFont font = DialogUnits::TemplateFont("MS Sans Serif", 8);
    EXPECT_EQ(font.pointSize(), 8);
    const DialogUnits units(font);
    // The system may substitute another font, so the expected values are measured from the font
    // received instead of being fixed numbers.
    const QFontMetrics metrics(font);
    EXPECT_EQ(units.BaseHeight(), metrics.height());
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The mean width of the 52 letters, rounded to the nearest pixel in whole numbers. With a sum
    // of 338, 338 / 26 = 13 and (13 + 1) / 2 = 7, which is 6.5 rounded up.
    EXPECT_EQ(units.BaseWidth(), (letters / 26 + 1) / 2);
    EXPECT_GT(units.BaseWidth(), 2);
    EXPECT_GT(units.BaseHeight(), 6);
}

TEST(DialogTest, BuildsEveryControlAtItsPlace) {
    SampleDialog dlg;
    // Checked before Open, while the controls stand at the template's own units; opening can widen
    // the dialog to make room for its texts.
    const DialogUnits& units = dlg.Units();
    EXPECT_EQ(dlg.windowTitle(), "Образец");
    EXPECT_EQ(dlg.size(), QSize(units.ToPixelsX(240), units.ToPixelsY(160)));
    // An assertion that stops the test, since the code below indexes the controls by their
    // template position.
    ASSERT_EQ(dlg.Controls().size(), SampleTemplate().controls.size());
    for (const Dialog::Control& control : dlg.Controls()) {
        const ControlTemplate& item = *control.item;
        EXPECT_EQ(control.widget->geometry(), units.ToPixels(item.x, item.y, item.width, item.height))
            << item.text;
        EXPECT_EQ(control.widget->parentWidget(), &dlg);
    }
    EXPECT_TRUE(qobject_cast<QLabel*>(dlg.Controls()[0].widget));
    EXPECT_EQ(qobject_cast<QLabel*>(dlg.Controls()[0].widget)->text(), "Метка = ");
    EXPECT_FALSE(dlg.Item<QLineEdit>(1000)->isReadOnly());
    EXPECT_TRUE(dlg.Item<QLineEdit>(1001)->isReadOnly());
    auto* group = qobject_cast<QGroupBox*>(dlg.Controls()[4].widget);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->title(), "Группа");
    // The group box covers the area of the label and the edits, which are its siblings and not its
    // children, so it has to let mouse events through.
    EXPECT_TRUE(group->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Qt stacks siblings in child order, so index 0 is the bottom, although the template lists the
    // group box fifth.
    EXPECT_EQ(dlg.children().indexOf(group), 0) << "a group box lies beneath the controls";
    EXPECT_TRUE(dlg.Item<QRadioButton>(1007));
    EXPECT_EQ(dlg.Item<QSlider>(1010)->tickPosition(), QSlider::NoTicks);
    EXPECT_TRUE(dlg.Item<ListView>(1013));
    EXPECT_TRUE(dlg.Item<QPushButton>(IDOK)->isDefault());
    EXPECT_FALSE(dlg.Item<QPushButton>(IDCANCEL)->isDefault());
    EXPECT_TRUE(dlg.Item<QPushButton>(1020)->isFlat());
    // An id that is not in the template gives null, so the result needs a check wherever the id
    // may be unknown.
    EXPECT_EQ(dlg.GetDlgItem(4711), nullptr);
}

// First row, from the top, whose pixel in column x differs from the window colour; -1 if none.
int FirstMarkedRow(const QImage& image, int x, QColor background) {
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) != background)
            return y;
    return -1;
}

TEST(DialogTest, GroupBoxFrameRunsThroughTheMiddleOfItsTitle) {
    SampleDialog dlg;
    dlg.Open();
    auto* group = qobject_cast<QGroupBox*>(dlg.Controls()[4].widget);
    ASSERT_TRUE(group);
    // The edits are children of the dialog, so this picture holds only the group box's own frame
    // and title.
    const QImage image = group->grab().toImage();
    const QColor background = group->palette().color(QPalette::Window);
    const QFontMetrics metrics(group->font());
    const int titleEnd = metrics.horizontalAdvance(group->title());
    // The title has to leave free space to its right, or the column sampled next could hit a
    // letter instead of the frame.
    ASSERT_LT(titleEnd + 20, image.width());
    // Right of the title: the frame's top edge, half a line down.
    const int frameTop = FirstMarkedRow(image, image.width() / 2 + titleEnd / 2, background);
    // With a line height of 13, half a line is 6, so the frame may begin in rows 4 to 6.
    EXPECT_GE(frameTop, metrics.height() / 2 - 2);
    EXPECT_LE(frameTop, metrics.height() / 2);
    // Under the title the frame is interrupted: the title's glyphs begin above the frame's edge.
    int titleTop = image.height();
    for (int x = 0; x < titleEnd + 8; ++x) {
        const int row = FirstMarkedRow(image, x, background);
        // A column without a mark gives -1. Taken into the minimum, it would make the comparison
        // below hold with no title drawn at all.
        if (row >= 0)
            titleTop = std::min(titleTop, row);
    }
    EXPECT_LT(titleTop, frameTop);
    EXPECT_EQ(group->focusPolicy(), Qt::NoFocus);
}

TEST(DialogTest, HiddenControlsStayHiddenAndTabOrderIsTemplateOrder) {
    SampleDialog dlg;
    dlg.Open();
    EXPECT_FALSE(dlg.GetDlgItem(1002)->isVisible());
    EXPECT_TRUE(dlg.GetDlgItem(1000)->isVisible());
    EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(1000)) << "the first control that takes the focus";
    // The hidden edit 1002 and the read-only 1001 keep their places in the chain; the label and
    // the group box are left out because they take no focus.
    const std::vector<int> order{1000, 1001, 1002, 1007, 1008, 1010, 1013, IDOK, IDCANCEL, 1020};
    for (size_t k = 0; k + 1 < order.size(); ++k) {
        QWidget* next = dlg.GetDlgItem(order[k])->nextInFocusChain();
        // Passes over widgets that cannot take the focus. The focus chain is a ring that contains
        // the edits, so the loop comes to an end.
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, dlg.GetDlgItem(order[k + 1])) << "after " << order[k];
    }
}

TEST(DialogTest, EndsWithOkOrCancelByEveryRoute) {
    struct Route {
        const char* name;
        void (*act)(SampleDialog&);
        int result;
    };
    // The two keys go to the edit and not to the dialog, so these routes also show that Enter and
    // Escape reach the dialog from a control inside it.
    const Route routes[] = {
        {"OK button", [](SampleDialog& d) { d.Item<QPushButton>(IDOK)->click(); }, IDOK},
        {"Enter", [](SampleDialog& d) { QTest::keyClick(d.GetDlgItem(1000), Qt::Key_Return); }, IDOK},
        {"Cancel button", [](SampleDialog& d) { d.Item<QPushButton>(IDCANCEL)->click(); }, IDCANCEL},
        {"Escape", [](SampleDialog& d) { QTest::keyClick(d.GetDlgItem(1000), Qt::Key_Escape); }, IDCANCEL},
        {"close button", [](SampleDialog& d) { d.close(); }, IDCANCEL},
    };
    for (const Route& route : routes) {
        // A new dialog for each route, since the one before has already ended.
        SampleDialog dlg;
        dlg.Open();
        route.act(dlg);
        EXPECT_TRUE(dlg.IsEnded()) << route.name;
        EXPECT_EQ(dlg.Result(), route.result) << route.name;
        EXPECT_FALSE(dlg.isVisible()) << route.name;
    }
}

TEST(DialogTest, DoModalRunsAnEventLoopUntilTheDialogEnds) {
    SampleDialog dlg;
    // A zero timer fires only once an event loop runs, so the lambda is called from inside
    // DoModal. Should DoModal start no loop, OK would not be pressed.
    QTimer::singleShot(0, &dlg, [&dlg] {
        EXPECT_TRUE(dlg.isVisible());
        dlg.ClickButton(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST(DialogTest, ModalRunnerDrivesTheOpenDialog) {
    int runs = 0;
    {
        // While the runner is in scope, DoModal hands it the open dialog. The braces remove it
        // before the second one is installed.
        ScopedModalRunner runner([&runs](Dialog& dlg) {
            ++runs;
            EXPECT_TRUE(dlg.isVisible());
            dlg.ClickButton(IDOK);
        });
        SampleDialog dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    {
        ScopedModalRunner runner([&runs](Dialog&) { ++runs; });
        SampleDialog dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "a runner that leaves the dialog open cancels it";
        EXPECT_FALSE(dlg.isVisible());
    }
    EXPECT_EQ(runs, 2);
}

TEST(DialogTest, AcceptCheckRefusesOkWithItsMessage) {
    MessageBoxLog messages;
    SampleDialog dlg;
    QString refusal = "Нельзя.";
    // The check is asked again on each OK, and an empty text means consent. The lambda holds
    // refusal by reference, so clearing the string below changes the answer without a new check
    // being set.
    dlg.SetAcceptCheck([&refusal] { return refusal; });
    dlg.Open();
    dlg.ClickButton(IDOK);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(messages.Messages(), QStringList{"Нельзя."});
    refusal.clear();
    dlg.ClickButton(IDOK);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
}

TEST(DialogTest, BoundCommandRunsOnItsButton) {
    SampleDialog dlg;
    dlg.Open();
    dlg.Item<QPushButton>(1020)->click();
    // ClickButton takes the same way as a real click, so the two presses count as two commands.
    dlg.ClickButton(1020);
    EXPECT_EQ(dlg.m_commands, 2);
    EXPECT_FALSE(dlg.IsEnded());
}

TEST(DialogTest, RadioButtonsAreExclusiveAndCanBeCleared) {
    SampleDialog dlg;
    dlg.Open();
    dlg.CheckRadioButton(1007, 1008, 1008);
    EXPECT_FALSE(dlg.IsDlgButtonChecked(1007));
    EXPECT_TRUE(dlg.IsDlgButtonChecked(1008));
    dlg.Item<QRadioButton>(1007)->click();
    EXPECT_TRUE(dlg.IsDlgButtonChecked(1007));
    EXPECT_FALSE(dlg.IsDlgButtonChecked(1008));
    // Qt keeps one button of an exclusive group checked and ignores a plain request to uncheck it,
    // so CheckDlgButton has to get past that rule to leave both clear.
    dlg.CheckDlgButton(1007, false);
    EXPECT_FALSE(dlg.IsDlgButtonChecked(1007));
    EXPECT_FALSE(dlg.IsDlgButtonChecked(1008));
}

TEST(DialogTest, TrackbarNotifiesOnlyWhenMovedByTheStudent) {
    SampleDialog dlg;
    dlg.Open();
    // The range comes first: a new QSlider goes from 0 to 99 and would clamp a position of 400.
    dlg.SetTrackbarRange(1010, 314, 628);
    dlg.SetTrackbarPos(1010, 400);
    EXPECT_EQ(dlg.TrackbarPos(1010), 400);
    // Setting the range or the position from code gives no notice, so a handler can move the
    // trackbar without calling itself.
    EXPECT_EQ(dlg.m_scrolls, 0);
    // Performs a page step as a user's action would, which is what leads to OnHScroll.
    dlg.Item<QSlider>(1010)->triggerAction(QSlider::SliderPageStepAdd);
    EXPECT_EQ(dlg.m_scrolls, 1);
    EXPECT_GT(dlg.TrackbarPos(1010), 400);
}

TEST(DialogTest, ImmediateDrawingStaysUntilInvalidated) {
    SampleDialog dlg;
    dlg.Open();
    EXPECT_EQ(dlg.m_paints, 1);
    const QImage& layer = dlg.ClientLayer();
    ASSERT_EQ(layer.size(), dlg.size());
    EXPECT_EQ(layer.pixelColor(1, 1), QColor(Qt::green));
    // Draws straight onto the kept layer, over the green square and without a call of OnPaint.
    dlg.PaintClient([](Canvas& canvas) { canvas.FillRect({0, 0, 4, 4}, Stock::SolidBrush({255, 0, 0})); });
    EXPECT_EQ(dlg.ClientLayer().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(dlg.m_paints, 1);
    dlg.Invalidate();
    // The count is read straight after Invalidate, with no event processing in between, so the
    // repaint has to be done by then.
    EXPECT_EQ(dlg.m_paints, 2);
    EXPECT_EQ(dlg.ClientLayer().pixelColor(1, 1), QColor(Qt::green));
}

TEST(DialogTest, TextOfControlsCanBeReadAndWritten) {
    SampleDialog dlg;
    dlg.SetDlgItemText(1000, "12");
    dlg.SetDlgItemText(IDOK, "Выход");
    EXPECT_EQ(dlg.GetDlgItemText(1000), "12");
    EXPECT_EQ(dlg.GetDlgItemText(IDOK), "Выход");
    // An unknown id gives an empty text, which cannot be told from an edit that is empty.
    EXPECT_EQ(dlg.GetDlgItemText(4711), "");
}

TEST(ListViewTest, HoldsCentredColumnsAndRowsOfCells) {
    ListView list;
    list.resize(400, 100);
    // The client width leaves out the frame on both sides.
    EXPECT_EQ(list.ClientWidth(), 400 - 2 * list.frameWidth());
    EXPECT_EQ(list.InsertColumn("Заголовок", ListView::Align::Center, 90), 0);
    EXPECT_EQ(list.InsertColumn("a(i)", ListView::Align::Center, 90), 1);
    EXPECT_EQ(list.InsertColumn("b", ListView::Align::Left, 50), 2);
    EXPECT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.ColumnHeading(0), "Заголовок");
    EXPECT_EQ(list.ColumnWidth(1), 90);
    EXPECT_EQ(list.ColumnAlign(1), ListView::Align::Center);
    EXPECT_EQ(list.InsertItem(), 0);
    EXPECT_EQ(list.InsertItem(" 1 "), 1);
    list.SetItemText(1, 1, "2.500e+03 ");
    // Only this cell exists: with two rows and three columns, row 5 and column 7 in the next calls
    // are ignored and do not enlarge the list.
    list.SetItemText(5, 1, "ignored");
    list.SetItemText(1, 7, "ignored");
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.ItemText(0, 0), "");
    EXPECT_EQ(list.ItemText(1, 0), " 1 ");
    EXPECT_EQ(list.ItemText(1, 1), "2.500e+03 ");
    EXPECT_EQ(list.ItemText(9, 9), "");
    // A cell takes the alignment given to its column, although InsertItem and SetItemText are not
    // told it.
    EXPECT_EQ(list.topLevelItem(1)->textAlignment(1), int(Qt::AlignCenter));
    EXPECT_EQ(list.headerItem()->textAlignment(0), int(Qt::AlignCenter));
}

TEST(ListViewTest, HeadingWiderThanItsColumnEndsInAnEllipsis) {
    ListView list;
    list.resize(400, 100);
    const QString heading = QString::fromUtf8("Собственные и Взаимные Емкости Проводов");
    list.InsertColumn(heading, ListView::Align::Center, 60);
    list.InsertColumn("C(i,j)", ListView::Align::Center, 60);
    EXPECT_EQ(list.ColumnHeading(0), heading) << "the heading itself is kept whole";
    const QString shown = list.headerItem()->text(0);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // Without its ellipsis the shown text has to be a beginning of the heading, so letters are cut
    // from the end only.
    EXPECT_TRUE(heading.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(list.header()->fontMetrics().horizontalAdvance(shown), 60);
    EXPECT_EQ(list.headerItem()->text(1), "C(i,j)");
    // This is Qt's own method, so the heading has to be fitted again whenever the width changes,
    // not just when the column is inserted.
    list.setColumnWidth(0, 390);
    EXPECT_EQ(list.headerItem()->text(0), heading) << "a column wide enough shows it whole";
}

} // namespace
