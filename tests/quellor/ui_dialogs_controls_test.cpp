// Quellor's six dialogs against their resource tables: caption, size, and every control's kind, id,
// text, place in dialog units and style, in template (tab) order.
#include <CoeffDialog.h>
#include <FW.h>
#include <ListView.h>
#include <OutputFieldParameters.h>
#include <ParametersOfWiresDialog.h>
#include <PotentialDialog.h>
#include <Pt_TestDialog.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum Kind { DefaultButton, Button, Edit, ReadOnlyEdit, Label, Group, List };
constexpr bool kHidden = true;

struct Expected {
    Kind kind;
    int id;
    const char* text;
    int x, y, width, height;
    bool hidden = false;
};

std::string Describe(const Expected& e) {
    return std::to_string(e.id) + " \"" + e.text + "\"";
}

QString TextOf(QWidget* widget) {
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    return widget->windowTitle(); // a list's window text
}

// Pixels a label's, button's or group's text takes, trailing blanks aside (they show nothing).
int TextWidth(QWidget* widget) {
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<ListView*>(widget))
        return 0;
    QString text = TextOf(widget);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return widget->fontMetrics().horizontalAdvance(text);
}

// Pixels the control has for its text: a label's contents, a button inside its bevel, a group's
// frame less the title's indent on either side.
int TextRoom(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->contentsRect().width();
    if (qobject_cast<QPushButton*>(widget))
        return widget->width() - 4;
    if (qobject_cast<QGroupBox*>(widget))
        return widget->width() - 14;
    return widget->width();
}

bool IsKind(QWidget* widget, Kind kind) {
    auto* button = qobject_cast<QPushButton*>(widget);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    switch (kind) {
    case DefaultButton:
        return button && button->isDefault();
    case Button:
        return button && !button->isDefault();
    case Edit:
        return edit && !edit->isReadOnly();
    case ReadOnlyEdit:
        return edit && edit->isReadOnly();
    case Label:
        return qobject_cast<QLabel*>(widget);
    case Group:
        return qobject_cast<QGroupBox*>(widget);
    case List:
        return qobject_cast<ListView*>(widget);
    }
    return false;
}

void ExpectLayout(Dialog& dlg, const char* caption, int width, int height,
                  const std::vector<Expected>& expected) {
    dlg.Open();
    const DialogUnits& units = dlg.Units();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(caption));
    EXPECT_EQ(dlg.size(), QSize(units.ToPixelsX(width), units.ToPixelsY(height)));
    EXPECT_EQ(dlg.font().pointSize(), 8);
    ASSERT_EQ(dlg.Controls().size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const Expected& e = expected[k];
        const Dialog::Control& control = dlg.Controls()[k];
        EXPECT_EQ(control.item->id, e.id) << "control " << k;
        EXPECT_TRUE(IsKind(control.widget, e.kind)) << Describe(e);
        if (e.kind != Edit && e.kind != ReadOnlyEdit) {
            EXPECT_EQ(TextOf(control.widget), QString::fromUtf8(e.text)) << Describe(e);
        }
        EXPECT_EQ(control.widget->geometry(), units.ToPixels(e.x, e.y, e.width, e.height)) << Describe(e);
        EXPECT_EQ(control.widget->isVisible(), !e.hidden) << Describe(e);
        if (e.id > 0) {
            EXPECT_EQ(dlg.GetDlgItem(e.id), control.widget) << Describe(e);
        }
        if (!e.hidden) {
            EXPECT_LE(TextWidth(control.widget), TextRoom(control.widget)) << Describe(e) << " is cut";
        }
    }
    dlg.ClickButton(IDCANCEL);
}

TEST(QuellorDialogLayoutTest, LineParameters130) {
    CParametersOfWiresDialog dlg;
    ExpectLayout(dlg, "Параметры Линии", 239, 163,
                 {
                     {DefaultButton, 1, "OK", 196, 146, 36, 10},
                     {Button, 2, "Отмена", 196, 132, 36, 10},
                     {Edit, 1000, "", 55, 30, 30, 14},
                     {Edit, 1001, "", 126, 30, 30, 14},
                     {Edit, 1002, "", 198, 30, 30, 14},
                     {Edit, 1003, "", 55, 56, 30, 14},
                     {Edit, 1004, "", 126, 56, 30, 14},
                     {Edit, 1005, "", 198, 56, 30, 14},
                     {Group, -1, "Первый Провод", 15, 13, 73, 88},
                     {Group, -1, "Второй Провод", 88, 13, 73, 88},
                     {Group, -1, "Третий Провод", 159, 13, 73, 88},
                     {Label, -1, "X (м) = ", 22, 31, 27, 14},
                     {Label, -1, "Y (м) = ", 22, 59, 27, 14},
                     {Label, -1, "X (м) = ", 94, 31, 27, 14},
                     {Label, -1, "Y (м) =", 94, 59, 27, 14},
                     {Label, -1, "X (м) =", 164, 31, 23, 14},
                     {Label, -1, "Y (м) =", 164, 59, 23, 14},
                     {Edit, 1006, "", 55, 82, 30, 14},
                     {Edit, 1007, "", 126, 82, 30, 14},
                     {Edit, 1008, "", 198, 82, 30, 14},
                     {Label, -1, "Pt (В) = ", 22, 84, 27, 14},
                     {Label, -1, "Pt (В) =", 94, 84, 27, 14},
                     {Label, -1, "Pt (В) =", 164, 84, 27, 14},
                     {Edit, 1009, "", 107, 107, 30, 12},
                     {Label, -1, "Радиус Проводов (м) = ", 15, 109, 82, 8},
                     {Edit, 1010, "", 47, 136, 30, 14},
                     {Label, -1, "X (м) = ", 16, 138, 28, 8},
                     {Label, -1, "Y (м) = ", 96, 138, 28, 8},
                     {Edit, 1011, "", 132, 136, 30, 14},
                     {Group, -1, "Координаты Заданной Точки", 7, 125, 166, 31},
                 });
}

TEST(QuellorDialogLayoutTest, WorkField131) {
    CFW dlg;
    ExpectLayout(dlg, "Размер Рабочего Поля", 275, 66,
                 {
                     {DefaultButton, 1, "OK", 217, 23, 50, 14},
                     {Button, 2, "Отмена", 217, 38, 50, 14},
                     {Edit, 1000, "", 70, 10, 40, 14},
                     {Label, -1, "Xmin (м) =", 14, 14, 39, 8},
                     {Label, -1, "Xmax (м) =", 14, 41, 39, 8},
                     {Edit, 1001, "", 68, 38, 40, 14},
                     {Label, -1, "Ymin (м) =", 118, 14, 39, 8},
                     {Label, -1, "Ymax (м) =", 118, 41, 39, 8},
                     {Edit, 1002, "", 167, 10, 40, 14},
                     {Edit, 1003, "", 167, 38, 40, 14},
                 });
}

TEST(QuellorDialogLayoutTest, SetPotentials132) {
    CPotentialDialog dlg;
    ExpectLayout(
        dlg, "Задание Потенциалов Линий", 413, 122,
        {
            {Edit, 1001, "", 114, 48, 28, 12},
            {Edit, 1000, "", 279, 48, 28, 12},
            {Edit, 1002, "", 11, 89, 28, 12},
            {Edit, 1003, "", 49, 89, 28, 12},
            {Edit, 1004, "", 87, 89, 28, 12},
            {Edit, 1005, "", 125, 89, 28, 12},
            {Edit, 1006, "", 163, 89, 28, 12},
            {Edit, 1007, "", 201, 89, 28, 12},
            {Edit, 1008, "", 239, 89, 28, 12},
            {Edit, 1009, "", 277, 89, 28, 12},
            {DefaultButton, 1, "OK", 368, 82, 38, 11},
            {Button, 2, "Отмена", 368, 97, 38, 11},
            {Label, -1,
             "Используя данный диалог Вы должны задать максимальный и минимальный потенциалы поля ", 10, 3,
             396, 8},
            {Label, -1, "Максимальный потенциал", 174, 49, 96, 8},
            {Label, -1, "Минимальный потенциал", 14, 49, 100, 8},
            {Group, -1, "Потенциалы Линий", 7, 65, 303, 44},
            {Edit, 1010, "", 315, 89, 28, 12, kHidden},
            {Label, -1, "1 (Min)", 11, 76, 27, 8},
            {Label, -1, "2", 49, 76, 8, 8},
            {Label, -1, "3", 87, 76, 8, 8},
            {Label, -1, "4", 125, 76, 8, 8},
            {Label, -1, "5", 163, 76, 8, 8},
            {Label, -1, "6", 201, 76, 8, 8},
            {Label, -1, "7", 239, 76, 8, 8},
            {Label, -1, "8 (Max)", 277, 76, 26, 8},
            {Label, -1, "9", 315, 76, 8, 8, kHidden},
            {Edit, 1011, "", 394, 23, 12, 12, kHidden},
            {Label, -1,
             "Для вычисления DELTA разделите разность между максимальным и минимальным потенциалом на 7", 10,
             31, 396, 8},
            {Label, -1, "и потенциалы каждой из линий.", 10, 17, 396, 8},
        });
}

TEST(QuellorDialogLayoutTest, LinePotentials133) {
    CPt_TestDialog dlg;
    ExpectLayout(dlg, "Потенциалы Линий (В)", 120, 306,
                 {
                     {DefaultButton, 1, "OK", 98, 292, 19, 11},
                     {Button, 2, "Cancel", 105, 206, 12, 14, kHidden},
                     {ReadOnlyEdit, 1000, "", 20, 252, 66, 12},
                     {ReadOnlyEdit, 1001, "", 20, 277, 66, 12},
                     {ReadOnlyEdit, 1002, "", 20, 17, 66, 12},
                     {ReadOnlyEdit, 1003, "", 20, 43, 66, 12},
                     {ReadOnlyEdit, 1004, "", 20, 69, 66, 12},
                     {ReadOnlyEdit, 1005, "", 20, 95, 66, 12},
                     {ReadOnlyEdit, 1006, "", 20, 122, 66, 12},
                     {ReadOnlyEdit, 1007, "", 20, 149, 66, 12},
                     {ReadOnlyEdit, 1008, "", 20, 176, 66, 12},
                     {ReadOnlyEdit, 1009, "", 20, 204, 66, 12},
                     {Label, -1, "Максимальный Потенциал", 10, 239, 98, 9},
                     {Label, -1, "Минимальный Потенциал", 10, 266, 98, 9},
                     {Label, -1, "Потенциал Линии 8", 20, 191, 73, 9},
                     {Label, -1, "Потенциал Линии 7", 20, 164, 73, 9},
                     {Label, -1, "Потенциал Линии 6", 20, 137, 73, 9},
                     {Label, -1, "Потенциал Линии 5", 20, 110, 73, 9},
                     {Label, -1, "Потенциал Линии 4", 20, 84, 73, 9},
                     {Label, -1, "Потенциал Линии 3", 20, 58, 73, 9},
                     {Label, -1, "Потенциал Линии 2", 20, 32, 73, 9},
                     {Label, -1, "Потенциал Линии 1", 20, 5, 73, 9},
                 });
}

TEST(QuellorDialogLayoutTest, CoefficientTable134) {
    CCoeffDialog dlg;
    ExpectLayout(dlg, "Потенциальные Коэффициенты и Другие Параметры Линии", 536, 314,
                 {
                     {DefaultButton, 1, "Выход", 475, 295, 47, 11},
                     {List, 1013, "List2", 15, 6, 507, 66},
                     {List, 1014, "List1", 15, 88, 507, 66},
                     {List, 1015, "List3", 15, 170, 507, 36},
                     {List, 1016, "List4", 15, 222, 507, 66},
                 });
}

TEST(QuellorDialogLayoutTest, FieldAndLineParameters136) {
    COutputFieldParameters dlg;
    ExpectLayout(dlg, "Параметры Поля и Линии", 407, 210,
                 {
                     {DefaultButton, 1, "Выход", 350, 193, 50, 10},
                     {List, 1013, "List2", 7, 17, 393, 56},
                     {List, 1016, "List4", 7, 88, 393, 38},
                     {Edit, 1000, "", 151, 131, 40, 14},
                     {Label, -1, "Энергия Поля  (Дж/м)", 19, 135, 114, 8},
                     {Label, -1, "Мощность Потерь (Вт/м)", 19, 160, 114, 8},
                     {Edit, 1001, "", 151, 157, 40, 14},
                     {Edit, 1002, "", 151, 182, 40, 14},
                     {Label, -1, "Потенциал Заданной Точки (В)", 19, 185, 114, 8},
                 });
}

TEST(QuellorDialogLayoutTest, ResourcesCarryTheirNumbers) {
    EXPECT_EQ(CParametersOfWiresDialog::Resource().id, 130);
    EXPECT_EQ(CFW::Resource().id, 131);
    EXPECT_EQ(CPotentialDialog::Resource().id, 132);
    EXPECT_EQ(CPt_TestDialog::Resource().id, 133);
    EXPECT_EQ(CCoeffDialog::Resource().id, 134);
    EXPECT_EQ(COutputFieldParameters::Resource().id, 136);
    for (const DialogTemplate* resource :
         {&CParametersOfWiresDialog::Resource(), &CFW::Resource(), &CPotentialDialog::Resource(),
          &CPt_TestDialog::Resource(), &CCoeffDialog::Resource(), &COutputFieldParameters::Resource()}) {
        EXPECT_STREQ(resource->fontFace, "MS Sans Serif");
        EXPECT_EQ(resource->fontPointSize, 8);
    }
}

} // namespace
