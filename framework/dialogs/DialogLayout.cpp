/*
 * Finds the stretch factors at which a dialog's texts fit and its controls clear a painted
 * picture. Fit calls FactorX twice, without and with the spare entry room, and lets the screen cut
 * only into that spare part. FactorX turns the widths from NeededWidth and CaptionWidth into
 * ratios and keeps the largest. FactorY comes last because it places controls with the horizontal
 * factor already chosen. Texts, fonts and frames are read from the live widgets, so these must be
 * filled before Fit runs.
 */
#include "DialogLayout.h"

#include "DialogGroupBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// Pixels a text takes in the widget's font: trailing blanks aside (they show nothing), an & before a
// mnemonic letter left out.
int TextWidth(const QWidget& widget, QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    // Text with line breaks counts as wide as its widest line.
    return text.isEmpty() ? 0 : widget.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

QStyleOptionButton ButtonOption(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The features matter because a style may reserve a wider frame for default buttons.
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button.isFlat())
        option.features |= QStyleOptionButton::Flat;
    return option;
}

// Pixels of the push button's width outside the rectangle its style draws the text in.
int ButtonChrome(const QPushButton& button) {
    const QStyleOptionButton option = ButtonOption(button);
    return button.width() -
           button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

bool Shown(const Dialog& dialog, const QWidget& widget) {
    // True before the dialog itself is on screen, unless the control was explicitly hidden, so the
    // layout can be computed before showing.
    return widget.isVisibleTo(&dialog);
}

} // namespace

int DialogLayout::NeededWidth(const Dialog& dialog, const Dialog::Control& control, bool withEntryRoom) {
    const QWidget& widget = *control.widget;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const int text = TextWidth(widget, label->text());
        return text == 0 ? 0 : text + label->width() - label->contentsRect().width() + 2 * label->margin();
    }
    if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
        const int text = TextWidth(widget, push->text());
        return text == 0 ? 0 : text + ButtonChrome(*push);
    }
    if (qobject_cast<const QRadioButton*>(&widget))
        return widget.sizeHint().width(); // its circle, the gap and its text
    // dynamic_cast, because DialogGroupBox has no Q_OBJECT of its own for qobject_cast. The
    // indents add 2 * 7 px: a 60 px title needs 74.
    if (const auto* group = dynamic_cast<const DialogGroupBox*>(&widget)) {
        const int text = TextWidth(widget, group->title());
        return text == 0 ? 0 : text + group->width() - group->TitleRoom();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        const QFontMetrics metrics = edit->fontMetrics();
        int text = metrics.horizontalAdvance(edit->text());
        // The widest text wins, so a reserved text shorter than the current value changes nothing.
        for (const QString& reserved : dialog.ReservedTexts(control.item->id))
            text = std::max(text, metrics.horizontalAdvance(reserved));
        if (withEntryRoom && !edit->isReadOnly())
            text = std::max(text, metrics.horizontalAdvance(QString(kEntryCharacters, QLatin1Char('0'))));
        return text + edit->width() - Dialog::EditTextRoom(edit);
    }
    return 0;
}

int DialogLayout::CaptionWidth(const Dialog& dialog) {
    QFont bold = dialog.font();
    bold.setBold(true);
    const int text = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle());
    // With a 150 px caption and 24 px places the title bar needs 150 + 5 * 24 = 270 px.
    const int place =
        std::max(QFontMetrics(bold).height(), dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return text + kTitleBarPlaces * place;
}

double DialogLayout::FactorX(const Dialog& dialog, const DialogUnits& base, bool withEntryRoom) {
    struct Need {
        const ControlTemplate* item;
        int pixels;
    };
    std::vector<Need> needs;
    double factor = 1;
    const double unit = base.BaseWidth() / 4.0; // px per horizontal unit at factor 1
    for (const Dialog::Control& control : dialog.Controls()) {
        // Skipping zero widths also keeps the division below defined.
        if (!Shown(dialog, *control.widget) || control.item->width <= 0)
            continue;
        const int pixels = NeededWidth(dialog, control, withEntryRoom);
        if (pixels == 0)
            continue;
        // With a base width of 6 a unit is 1.5 px, so a control 40 units wide has 60 px; if it
        // needs 74, the factor becomes 75 / 60 = 1.25.
        needs.push_back({control.item, pixels});
        // Its width at factor f is (x + w)·unit·f − x·unit·f, each rounded: at least w·unit·f − 1.
        factor = std::max(factor, (pixels + 1) / (control.item->width * unit));
    }
    const double dialogWidth = dialog.Template().width * unit;
    factor = std::max(factor, (CaptionWidth(dialog) + 1) / dialogWidth);
    // The bound above is safe; step up by a hundredth of a pixel per unit should rounding still fall short.
    for (bool short_ = true; short_; factor += 0.01 / unit) {
        short_ = false;
        const DialogUnits units = base.WithFactors(factor, 1);
        for (const Need& need : needs)
            short_ = short_ || units.ToPixels(need.item->x, 0, need.item->width, 0).width() < need.pixels;
        // Leaving here skips the loop's increment, so the factor returned is exactly the one just
        // tested.
        if (!short_)
            break;
    }
    return factor;
}

double DialogLayout::FactorY(const Dialog& dialog, const DialogUnits& units) {
    const DialogTemplate& resource = dialog.Template();
    const QRect picture =
        dialog.PictureArea(QSize(units.ToPixelsX(resource.width), units.ToPixelsY(resource.height)));
    // Without a picture nothing has to move down.
    if (picture.isEmpty())
        return 1;
    double factor = 1;
    const double unit = units.BaseHeight() / 8.0; // px per vertical unit at factor 1
    for (const Dialog::Control& control : dialog.Controls()) {
        const ControlTemplate& item = *control.item;
        const QRect place = units.ToPixels(item.x, item.y, item.width, item.height);
        // A control sharing no pixel column with the picture cannot collide with it, whatever its
        // height.
        const bool beside = place.right() < picture.left() || place.left() > picture.right();
        // Controls that start above the picture stay out of it, and y must be positive because it
        // is divided by.
        if (!Shown(dialog, *control.widget) || beside || place.top() < picture.top() || item.y <= 0)
            continue;
        // Its top at factor f is y·unit·f rounded: at least y·unit·f − 0.5.
        factor = std::max(factor, (picture.bottom() + 1 + kPictureGap + 0.5) / (item.y * unit));
    }
    return factor;
}

DialogUnits DialogLayout::Fit(const Dialog& dialog, const DialogUnits& floor, QSize available) {
    const DialogUnits& base = dialog.BaseUnits();
    // The floor and the texts shown set a minimum that the screen width below cannot reduce.
    const double whole = std::max(floor.FactorX(), FactorX(dialog, base, false));
    double factorX = std::max(whole, FactorX(dialog, base, true));
    if (available.width() > 0) {
        // Half a pixel less, so that the rounded width never exceeds the room: 800 px available
        // gives 799.5, which rounds to 800.
        const double onScreen =
            (available.width() - 0.5) / (dialog.Template().width * base.BaseWidth() / 4.0);
        // With whole 1.2 and a wish of 1.6, a screen limit of 1.4 yields 1.4, but a limit of 1.1
        // yields 1.2 and the dialog is wider than the room.
        factorX = std::max(whole, std::min(factorX, onScreen));
    }
    const double factorY = std::max(floor.FactorY(), FactorY(dialog, base.WithFactors(factorX, 1)));
    return base.WithFactors(factorX, factorY);
}
