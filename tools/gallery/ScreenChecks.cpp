/*
 * Walks the child widgets of a laid-out window and returns one line of text per problem, or an
 * empty list when nothing is found. Placement is checked first and texts second, both appending to
 * the same list, so placement problems come first. Both passes skip widgets hidden within the
 * window and those belonging to another top-level window, such as a child dialog. Nothing is
 * stored between calls, and the widgets are only read, so sizes and positions must already be
 * final when the check runs.
 */
#include "ScreenChecks.h"

#include "ScreenWords.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

// Any other kind of widget gives an empty string, which CheckTexts takes as nothing to check.
QString ShownText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return {};
}

QString Describe(const QWidget& widget) {
    const QString text = ShownText(widget).simplified();
    // The two-argument arg() fills both places in one pass, so a "%1" inside the widget's own text
    // is left as it is.
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget.metaObject()->className()), text.left(40));
}

// The area a control must lie inside: the window, or the content of a scroll area that holds it (a
// dialog larger than its screen scrolls its client area), reached by scrolling.
const QWidget& AreaOf(const QWidget& widget, const QWidget& window) {
    // Climbs from the parent towards the window, so with nested scroll areas the innermost one
    // wins. A scroll area's content sits in its viewport, which is why the scroll area is looked
    // for two levels above the content.
    for (const QWidget* area = widget.parentWidget(); area && area != &window; area = area->parentWidget()) {
        const QWidget* viewport = area->parentWidget();
        const auto* scroll = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (scroll && scroll->widget() == area)
            return *area;
    }
    return window;
}

bool IsLeafControl(const QWidget& widget) {
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget);
}

// The room a control has for its one line of text, px.
int TextRoom(const QWidget& widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        // With a frame of 1 px and no text margins, an edit 100 px wide has 100 - 2 - 4 = 94 px of
        // room.
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return edit->width() - 2 * frame - 4 - edit->textMargins().left() - edit->textMargins().right();
    }
    // Must come before the QAbstractButton case, which these two also match: the style's contents
    // rectangle leaves out the indicator, while the plain button rule would count it as room for
    // text.
    if (qobject_cast<const QRadioButton*>(&widget) || qobject_cast<const QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(&widget);
        const bool radio = qobject_cast<const QRadioButton*>(&widget);
        return widget.style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                             &widget)
            .width();
    }
    if (qobject_cast<const QAbstractButton*>(&widget))
        return widget.width() - 6;
    return widget.contentsRect().width();
}

} // namespace

QStringList ScreenChecks::Check(const QWidget& window, const QString& language) {
    QStringList problems;
    CheckPlacement(window, problems);
    CheckTexts(window, language, problems);
    return problems;
}

void ScreenChecks::CheckPlacement(const QWidget& window, QStringList& problems) {
    QList<const QWidget*> leaves;
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(&window) || !IsLeafControl(*widget) || widget->window() != &window)
            continue;
        const QWidget& area = AreaOf(*widget, window);
        // mapTo() needs an ancestor of the widget, which AreaOf always returns.
        const QRect inArea(widget->mapTo(&area, QPoint(0, 0)), widget->size());
        if (!area.rect().contains(inArea))
            problems << Describe(*widget) + " lies outside the window";
        leaves << widget;
    }
    // Starting j at i + 1 compares each pair once and no control with itself.
    for (int i = 0; i < leaves.size(); ++i)
        for (int j = i + 1; j < leaves.size(); ++j) {
            const QRect a(leaves[i]->mapTo(&window, QPoint(0, 0)), leaves[i]->size());
            const QRect b(leaves[j]->mapTo(&window, QPoint(0, 0)), leaves[j]->size());
            // Controls that only touch pass: one covering x 0 to 9 does not intersect one starting
            // at x 10.
            if (a.intersects(b) && !leaves[i]->isAncestorOf(leaves[j]) && !leaves[j]->isAncestorOf(leaves[i]))
                problems << Describe(*leaves[i]) + " and " + Describe(*leaves[j]) + " lie over each other";
        }
}

void ScreenChecks::CheckTexts(const QWidget& window, const QString& language, QStringList& problems) {
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        const QString text = ShownText(*widget);
        if (text.isEmpty())
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool wraps = label && label->wordWrap();
        // A label left on automatic format counts as rich only if its text looks like markup.
        const bool richText = label && label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text);
        // Group boxes drop out here as they are not leaf controls, but their titles still go
        // through the language check below.
        if (IsLeafControl(*widget) && !wraps && !richText && !text.contains('\n')) {
            QString shown = text;
            // A button shows "&Open" as "Open", so the marker must not add to the measured width.
            shown.remove(QLatin1Char('&'));
            // Text exactly as wide as the room still fits.
            if (widget->fontMetrics().horizontalAdvance(shown) > TextRoom(*widget))
                problems << Describe(*widget) + " is cut";
        }
        if (!richText)
            if (const QStringList foreign = ForeignWords(text, language); !foreign.isEmpty())
                problems << Describe(*widget) + " has words of another language: " + foreign.join(", ");
    }
}
