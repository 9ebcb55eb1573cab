#include "DialogTextFit.h"

#include <Dialog.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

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

// The edit's text, shown whole as its tooltip while it is wider than the edit.
void ShowClippedText(QLineEdit& edit) {
    const auto update = [&edit](const QString& text) {
        // Inside the frame the edit keeps a margin of 2 pixels on either side.
        const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
        const int room = edit.contentsRect().width() - 2 * frame - 4;
        edit.setToolTip(edit.fontMetrics().horizontalAdvance(text) > room ? text : QString());
    };
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, update);
    update(edit.text());
}

} // namespace

void DialogTextFit::Apply(const Dialog& dialog) {
    for (const Dialog::Control& control : dialog.Controls()) {
        if (auto* label = qobject_cast<QLabel*>(control.widget))
            FitLabel(*label);
        else if (auto* radio = qobject_cast<QRadioButton*>(control.widget))
            FitRadioButton(*radio);
        else if (auto* edit = qobject_cast<QLineEdit*>(control.widget))
            ShowClippedText(*edit);
    }
}
