#pragma once

#include <QChar>
#include <QObject>

class QKeyEvent;
class QWidget;

// Mnemonics on either keyboard layout: a key pressed with Alt that no shortcut took, or a letter in an
// open menu that names none of its items, is tried again as the letter at the same place on the other
// layout (the Russian ЙЦУКЕН over the US QWERTY: Ф↔A, Ы↔S, ...), so that Alt+A opens "&Файл" with the US
// layout active and Alt+Ф opens "&File" with the Russian one. One filter for the whole application,
// installed by the frame and by every dialog.
class LayoutMnemonics : public QObject {
public:
    static void Install();

    // The letter on the same key of the other layout, upper case; a null QChar for a key of neither.
    static QChar OtherLayoutLetter(QChar letter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the mnemonic LETTER of the window: a menu bar's menu opens, a button is pressed, a label's
    // buddy takes the focus. False when none of its controls has that mnemonic.
    static bool Trigger(QWidget* window, QChar letter);
    static bool TriggerInMenu(QWidget* menu, QKeyEvent* event, QChar letter);
};
