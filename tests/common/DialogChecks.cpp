#include "DialogChecks.h"

#include <ControlNames.h>
#include <Dialog.h>
#include <DialogRelations.h>
#include <ListView.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Control = Dialog::Control;

std::string Name(const Control& control) {
    const ControlTemplate& item = *control.item;
    return std::to_string(item.id) + " \"" + (item.text ? item.text : "") + "\"";
}

QRect TemplateRect(const ControlTemplate& item) {
    return QRect(item.x, item.y, item.width, item.height);
}

bool Shown(const Dialog& dialog, const Control& control) {
    return control.widget->isVisibleTo(&dialog);
}

bool IsGroup(const Control& control) {
    return qobject_cast<const QGroupBox*>(control.widget) != nullptr;
}

QString TextOf(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {}; // edits and lists show data, not a text of the template
}

// Pixels the text takes, trailing blanks aside (they show nothing).
int TextWidth(const QWidget* widget) {
    QString text = TextOf(widget);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return widget->fontMetrics().horizontalAdvance(text);
}

// Pixels the control has for its text: a label's contents, a push button inside its bevel, a group's
// frame less the title's indent on either side, a radio button beside its circle.
int TextRoom(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->contentsRect().width();
    if (qobject_cast<const QPushButton*>(widget))
        return widget->width() - 4;
    if (qobject_cast<const QGroupBox*>(widget))
        return widget->width() - 14;
    if (auto* radio = qobject_cast<const QRadioButton*>(widget))
        return widget->width() - (radio->sizeHint().width() - TextWidth(widget));
    return widget->width();
}

void ExpectAtTemplatePlace(const Dialog& dialog) {
    const DialogUnits& units = dialog.Units();
    const QRect client(0, 0, dialog.Template().width, dialog.Template().height);
    for (const Control& control : dialog.Controls()) {
        const ControlTemplate& item = *control.item;
        const QRect place = units.ToPixels(item.x, item.y, item.width, item.height);
        const QRect geometry = control.widget->geometry();
        EXPECT_TRUE(client.contains(TemplateRect(item))) << Name(control) << " outside the template";
        EXPECT_TRUE(QRect(QPoint(0, 0), dialog.ClientSize()).contains(geometry))
            << Name(control) << " outside the dialog";
        // Every control at its place in the dialog's units, none widened or moved on its own.
        EXPECT_EQ(geometry.topLeft(), place.topLeft()) << Name(control);
        if (item.kind == ControlKind::Icon)
            continue; // an icon sizes itself to its image
        EXPECT_EQ(geometry.size(), place.size()) << Name(control);
    }
}

void ExpectNoOverlap(const Dialog& dialog) {
    const std::vector<Control>& controls = dialog.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            if (!Shown(dialog, a) || !Shown(dialog, b))
                continue;
            const QRect ra = TemplateRect(*a.item);
            const QRect rb = TemplateRect(*b.item);
            if (!ra.intersects(rb))
                continue;
            // A group box frames the controls it holds whole; two frames may share an edge.
            if (IsGroup(a) != IsGroup(b) && (IsGroup(a) ? ra.contains(rb) : rb.contains(ra)))
                continue;
            if (IsGroup(a) && IsGroup(b) && (ra & rb).width() <= 2)
                continue;
            ADD_FAILURE() << Name(a) << " over " << Name(b);
        }
    }
    // As built: no two shown controls other than statics and groups meet.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            auto framed = [&](const Control& c) {
                return !Shown(dialog, c) || IsGroup(c) || qobject_cast<const QLabel*>(c.widget);
            };
            if (!framed(a) && !framed(b) && a.widget->geometry().intersects(b.widget->geometry()))
                ADD_FAILURE() << Name(a) << " built over " << Name(b);
        }
}

void ExpectWholeTexts(const Dialog& dialog) {
    for (const Control& control : dialog.Controls()) {
        const QWidget* widget = control.widget;
        if (!Shown(dialog, control) || TextOf(widget).isEmpty())
            continue;
        const int width = TextWidth(widget);
        EXPECT_LE(width, TextRoom(widget)) << Name(control) << " is cut";
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!label)
            continue;
        // A static's text runs into no other shown control.
        const QRect text(label->pos(), QSize(width, label->height()));
        for (const Control& other : dialog.Controls()) {
            if (other.widget == widget || IsGroup(other) || !Shown(dialog, other))
                continue;
            EXPECT_FALSE(text.intersects(other.widget->geometry()))
                << Name(control) << " runs into " << Name(other);
        }
    }
}

bool TakesTabFocus(const Dialog& dialog, const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&dialog) && widget->isEnabled();
}

void ExpectTabOrderOfTheTemplate(const Dialog& dialog) {
    std::vector<QWidget*> inTemplateOrder;
    for (const Control& control : dialog.Controls())
        if (TakesTabFocus(dialog, control.widget))
            inTemplateOrder.push_back(control.widget);
    if (inTemplateOrder.empty())
        return;
    std::vector<QWidget*> byTab{inTemplateOrder.front()};
    for (QWidget* next = byTab.front()->nextInFocusChain(); next != byTab.front();
         next = next->nextInFocusChain())
        if (TakesTabFocus(dialog, next))
            byTab.push_back(next);
    EXPECT_EQ(byTab, inTemplateOrder) << "tab order of dialog " << dialog.Template().id;
}

QAccessible::Role RoleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
        return QAccessible::EditableText;
    case ControlKind::ReportList:
        return QAccessible::Tree;
    case ControlKind::Trackbar:
        return QAccessible::Slider;
    default:
        return QAccessible::RadioButton;
    }
}

// A screen reader finds every shown edit, list, trackbar and radio button by a name of its own among
// the controls of its role, with its role, and an edit's value as the edit shows it.
void ExpectNamedControls(const Dialog& dialog) {
    std::set<std::pair<int, QString>> names;
    for (const Control& control : dialog.Controls()) {
        if (!ControlNames::IsNamed(control.item->kind) || !Shown(dialog, control))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.widget);
        ASSERT_NE(accessible, nullptr) << Name(control);
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << Name(control);
        EXPECT_EQ(accessible->role(), RoleOf(control.item->kind)) << Name(control);
        EXPECT_TRUE(names.insert({accessible->role(), name}).second)
            << Name(control) << " shares its name " << name.toStdString();
        if (const auto* edit = qobject_cast<const QLineEdit*>(control.widget)) {
            EXPECT_EQ(accessible->text(QAccessible::Value), edit->text()) << Name(control);
        }
    }
}

} // namespace

void ExpectSoundDialog(const Dialog& dialog) {
    SCOPED_TRACE("dialog " + std::to_string(dialog.Template().id));
    ExpectAtTemplatePlace(dialog);
    ExpectDialogAsShown(dialog);
    ExpectNoOverlap(dialog);
    ExpectWholeTexts(dialog);
    ExpectTabOrderOfTheTemplate(dialog);
    ExpectNamedControls(dialog);
}
