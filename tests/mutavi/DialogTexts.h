// Checks that a dialog shows every static and radio-button text whole, with its controls at the places
// the template gives.
#pragma once

#include <Dialog.h>

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

// Pixels a static's text takes, trailing blanks aside.
inline int StaticTextWidth(const QLabel& label) {
    QString text = label.text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return label.fontMetrics().horizontalAdvance(text);
}

inline void ExpectWholeTexts(const Dialog& dialog) {
    const DialogUnits& units = dialog.Units();
    for (const Dialog::Control& control : dialog.Controls()) {
        const ControlTemplate& item = *control.item;
        const QString name = QString::fromUtf8(item.text) + " (" + QString::number(item.id) + ")";
        EXPECT_EQ(control.widget->pos(), units.ToPixels(item.x, item.y, item.width, item.height).topLeft())
            << name.toStdString();
        if (const auto* radio = qobject_cast<const QRadioButton*>(control.widget)) {
            EXPECT_LE(radio->sizeHint().width(), radio->width()) << name.toStdString();
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(control.widget);
        if (!label || label->text().isEmpty())
            continue;
        const int width = StaticTextWidth(*label);
        EXPECT_LE(width, label->contentsRect().width()) << name.toStdString();
        // The text, its trailing blanks included (the gap before the next control), runs into no other
        // control.
        const QRect text(label->pos(),
                         QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
        for (const Dialog::Control& other : dialog.Controls()) {
            if (other.widget != label && !qobject_cast<const QGroupBox*>(other.widget)) {
                EXPECT_FALSE(text.intersects(other.widget->geometry()))
                    << name.toStdString() << " over " << other.item->id;
            }
        }
    }
}
