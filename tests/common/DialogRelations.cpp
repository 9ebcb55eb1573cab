/*
 * Turns a built dialog into pairs of rectangles, one in template units and one in pixels, and
 * records a gtest failure wherever the two disagree. ExpectDialogAsShown gathers the controls
 * visible in the dialog, checks the text of each on the way, and passes the rectangles on to
 * ExpectArrangementKept. That function tests each item against the window's scale and each pair of
 * items against each other. The checks use EXPECT macros, so one run reports every broken relation
 * instead of stopping at the first.
 */
#include "DialogRelations.h"

#include <Dialog.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Where interval [a1, a2) lies against [b1, b2): before it, after it, or across it.
enum class Side { Before, After, Across };

// Intervals that only touch count as apart: [0, 10) against [10, 20) is Before because 10 <= 10,
// while a shared single unit makes it Across. Callers must pass left + width as the end, since
// QRect::right() is one less.
Side SideOf(int a1, int a2, int b1, int b2) {
    if (a2 <= b1)
        return Side::Before;
    if (b2 <= a1)
        return Side::After;
    return Side::Across;
}

const char* Word(Side side) {
    switch (side) {
    case Side::Before:
        return "before";
    case Side::After:
        return "after";
    case Side::Across:
        return "across";
    }
    // Reached only by a value outside the enum; the failure message then still gets a valid
    // string.
    return "";
}

std::string Text(const QString& text) {
    return text.toStdString();
}

// An edge at t units of a window that is `planned` units and `shown` pixels long: t · shown / planned.
double Expected(int t, int planned, int shown) {
    // The cast comes before the product, so the fraction survives: t = 15 in a window planned 536
    // and shown 804 gives 22.5, where integers would give 22. planned must not be zero.
    return double(t) * shown / planned;
}

// Compares edges, not widths, so rounding does not add up. With 536 units shown as 804 px, a left
// edge at 15 belongs at 22.5: 22 and 23 pass, 24 is 1.5 px off and fails.
void ExpectOneFactor(const PlacedItem& item, QSize planned, QSize shown) {
    // The window's own size is rounded once (half a pixel over its length) and each edge once more.
    constexpr double kSlack = 1.0; // px
    const QRect& p = item.planned;
    const QRect& s = item.shown;
    EXPECT_LE(std::abs(s.left() - Expected(p.left(), planned.width(), shown.width())), kSlack)
        << Text(item.name) << " left edge";
    EXPECT_LE(std::abs(s.top() - Expected(p.top(), planned.height(), shown.height())), kSlack)
        << Text(item.name) << " top edge";
    // An item that keeps its own size is held to its top left corner only.
    if (!item.sized)
        return;
    // The far edge is left + width on both sides of the comparison; QRect::right() would be a
    // pixel short and use up the whole slack.
    EXPECT_LE(std::abs(s.left() + s.width() - Expected(p.left() + p.width(), planned.width(), shown.width())),
              kSlack)
        << Text(item.name) << " right edge";
    EXPECT_LE(
        std::abs(s.top() + s.height() - Expected(p.top() + p.height(), planned.height(), shown.height())),
        kSlack)
        << Text(item.name) << " bottom edge";
}

// Unlike the edge check this one has no slack. At a factor of 1.5, a label planned to end at 40
// where its field begins may end at 61 px with the field at 60: each edge is within a pixel, yet
// Before has become Across and the pair fails.
void ExpectPairKept(const PlacedItem& a, const PlacedItem& b) {
    const QRect& pa = a.planned;
    const QRect& pb = b.planned;
    const QRect& sa = a.shown;
    const QRect& sb = b.shown;
    const Side plannedX = SideOf(pa.left(), pa.left() + pa.width(), pb.left(), pb.left() + pb.width());
    const Side shownX = SideOf(sa.left(), sa.left() + sa.width(), sb.left(), sb.left() + sb.width());
    const Side plannedY = SideOf(pa.top(), pa.top() + pa.height(), pb.top(), pb.top() + pb.height());
    const Side shownY = SideOf(sa.top(), sa.top() + sa.height(), sb.top(), sb.top() + sb.height());
    EXPECT_EQ(shownX, plannedX) << Text(a.name) << " is " << Word(shownX) << " " << Text(b.name)
                                << " along the row; the template has it " << Word(plannedX);
    EXPECT_EQ(shownY, plannedY) << Text(a.name) << " is " << Word(shownY) << " " << Text(b.name)
                                << " along the column; the template has it " << Word(plannedY);
    // Either item may be the frame, so both orders are tried. The sides alone cannot show this
    // break, because an item inside a frame and one sticking out of it are both Across. contains()
    // accepts shared edges.
    for (const auto& [frame, inner] : {std::pair{&a, &b}, std::pair{&b, &a}})
        if (frame->frame && frame->planned.contains(inner->planned)) {
            EXPECT_TRUE(frame->shown.contains(inner->shown))
                << Text(inner->name) << " sticks out of the frame " << Text(frame->name);
        }
}

std::string Name(const Dialog::Control& control) {
    const ControlTemplate& item = *control.item;
    // A template text may be null, and a null pointer must not be appended to a std::string.
    return std::to_string(item.id) + " \"" + (item.text ? item.text : "") + "\"";
}

// Pixels a text takes: trailing blanks aside, an & before a mnemonic letter left out.
int TextWidth(const QWidget& widget, QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    // With this flag "&Open" is measured as "Open". A text with line breaks gives the width of its
    // widest line.
    return widget.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The rectangle Qt draws a push button's text in.
int PushButtonTextRoom(const QPushButton& button) {
    // initFrom() copies the general widget state but not the button's features. They are set by
    // hand because a style may reserve room for a default button's frame, which would change the
    // rectangle measured.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button.isFlat())
        option.features |= QStyleOptionButton::Flat;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// The line edit's text rectangle as it paints it: the style's contents less the text margins and the
// edit's 2 px on either side, less 1 px for the cursor after the last character.
int LineEditTextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    // Contents 100 px wide without text margins leave 95: 2 px off on either side and 1 px for the
    // cursor.
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

// Picks the measure by widget class; a control of another class passes unchecked.
void ExpectTextWhole(const Dialog::Control& control) {
    const QWidget& widget = *control.widget;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!label->text().isEmpty()) {
            EXPECT_LE(TextWidth(widget, label->text()), label->contentsRect().width() - 2 * label->margin())
                << Name(control) << " is cut";
        }
    } else if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
        EXPECT_LE(TextWidth(widget, push->text()), PushButtonTextRoom(*push)) << Name(control) << " is cut";
    } else if (qobject_cast<const QRadioButton*>(&widget)) {
        // The size hint covers the circle, the gap and the text together, so it is compared with
        // the whole width.
        EXPECT_LE(widget.sizeHint().width(), widget.width()) << Name(control) << " is cut";
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        constexpr int kTitleIndent = 7; // px either side, as the frame draws its title
        // A group 100 px wide has 86 px for its title.
        EXPECT_LE(TextWidth(widget, group->title()), group->width() - 2 * kTitleIndent)
            << Name(control) << " is cut";
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        // An edit shows its value literally, so trailing blanks and '&' count here, unlike in
        // TextWidth.
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), LineEditTextRoom(*edit))
            << Name(control) << " shows \"" << Text(edit->text()) << "\" cut";
    }
}

} // namespace

void ExpectArrangementKept(const std::vector<PlacedItem>& items, QSize planned, QSize shown) {
    // The shown rectangles must be relative to the window's own top left corner, not to the
    // screen.
    const QRect window(QPoint(0, 0), shown);
    for (size_t i = 0; i < items.size(); ++i) {
        const PlacedItem& item = items[i];
        EXPECT_TRUE(window.contains(item.shown)) << Text(item.name) << " lies outside the window";
        ExpectOneFactor(item, planned, shown);
        // Starting at i + 1 visits each pair once, six pairs for four items. That is enough
        // because ExpectPairKept tries both items as the frame.
        for (size_t j = i + 1; j < items.size(); ++j)
            ExpectPairKept(item, items[j]);
    }
}

void ExpectDialogAsShown(const Dialog& dialog) {
    SCOPED_TRACE("dialog " + std::to_string(dialog.Template().id) + " as shown");
    std::vector<PlacedItem> items;
    for (const Dialog::Control& control : dialog.Controls()) {
        // isVisibleTo() asks whether the control would show if the dialog did, so the check also
        // works on a dialog that is not on the screen yet.
        if (!control.widget->isVisibleTo(&dialog))
            continue;
        const ControlTemplate& t = *control.item;
        items.push_back({QString::fromStdString(Name(control)), QRect(t.x, t.y, t.width, t.height),
                         control.widget->geometry(), t.kind == ControlKind::GroupBox,
                         t.kind != ControlKind::Icon});
        ExpectTextWhole(control);
    }
    const DialogTemplate& resource = dialog.Template();
    ExpectArrangementKept(items, QSize(resource.width, resource.height), dialog.ClientSize());
    // QRect::intersects() is false against a null rectangle, so a null picture area fails no item.
    const QRect picture = dialog.PictureArea(dialog.ClientSize());
    for (const PlacedItem& item : items)
        EXPECT_FALSE(picture.intersects(item.shown)) << Text(item.name) << " lies over the painted picture";
    // On its screen, and all of it within reach: what the dialog cannot show, it scrolls to.
    if (const QScreen* screen = dialog.screen()) {
        // The available geometry leaves out room the desktop keeps for itself, such as a task bar.
        const QSize room = screen->availableGeometry().size();
        EXPECT_LE(dialog.width(), room.width()) << "wider than its screen";
        EXPECT_LE(dialog.height(), room.height()) << "taller than its screen";
    }
    // Equal sizes ask nothing of Scrolls(); any difference in width or height requires it to be
    // true.
    if (dialog.ClientSize() != dialog.size()) {
        EXPECT_TRUE(dialog.Scrolls()) << "a client area larger than the dialog, not scrolled";
    }
}
