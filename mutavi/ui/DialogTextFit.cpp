#include "DialogTextFit.h"

#include <Dialog.h>

#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

// Pixels the label's text takes, trailing blanks aside (they show nothing).
int TextWidth(const QLabel& label) {
    QString text = label.text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const QMargins margins = label.contentsMargins();
    return label.fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() +
           2 * label.margin();
}

void FitLabel(QLabel& label) {
    if (label.text().isEmpty())
        return; // an icon
    const int needed = TextWidth(label);
    if (needed > label.width())
        label.resize(needed, label.height());
}

void FitRadioButton(QRadioButton& radio) {
    if (radio.sizeHint().width() <= radio.width())
        return;
    radio.setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    radio.resize(std::max(radio.width(), radio.sizeHint().width()), radio.height());
}

} // namespace

void DialogTextFit::Apply(const Dialog& dialog) {
    for (const Dialog::Control& control : dialog.Controls()) {
        if (auto* label = qobject_cast<QLabel*>(control.widget))
            FitLabel(*label);
        else if (auto* radio = qobject_cast<QRadioButton*>(control.widget))
            FitRadioButton(*radio);
    }
}
