/*
 * Lets menu, button and label mnemonics answer to the same physical key on either layout. An
 * application-wide event filter sees key presses before their widgets do, maps the key through two
 * parallel letter tables, and looks for a control with the resulting letter. With Alt held it
 * searches the watched widget's window; in a menu without modifiers it sends the menu a substitute
 * key press. Returning false lets the original event continue, true consumes it.
 */
#include "LayoutMnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// The keys of the letter rows, US QWERTY above the Russian ЙЦУКЕН at the same places.
constexpr char16_t kLatin[] = u"QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`";
constexpr char16_t kCyrillic[] = u"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
static_assert(std::size(kLatin) == std::size(kCyrillic));

QKeySequence AltMnemonic(QChar letter) {
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())));
}

// Compares whole key sequences: "&File" yields Alt+F, while text without a mnemonic yields an
// empty sequence, which equals no letter.
bool HasMnemonic(const QString& text, QChar letter) {
    return !text.isEmpty() && QKeySequence::mnemonic(text) == AltMnemonic(letter);
}

// findChildren also descends into child dialogs, so the window() test keeps their controls out.
bool Usable(const QWidget* widget, const QWidget* window) {
    return widget->isEnabled() && widget->isVisibleTo(window) && widget->window() == window;
}

} // namespace

void LayoutMnemonics::Install() {
    // The static initializer runs once, so repeated calls add no second filter; qApp must already
    // exist, since it becomes the parent.
    static LayoutMnemonics* const filter = [] {
        auto* made = new LayoutMnemonics;
        made->setParent(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    (void)filter;
}

QChar LayoutMnemonics::OtherLayoutLetter(QChar letter) {
    const QChar upper = letter.toUpper();
    // The bound leaves out the terminating null. Example: 'a' becomes 'A', index 12, giving Ф, and
    // Ф gives A back.
    for (std::size_t i = 0; i + 1 < std::size(kLatin); ++i) {
        if (upper.unicode() == kLatin[i])
            return QChar(kCyrillic[i]);
        if (upper.unicode() == kCyrillic[i])
            return QChar(kLatin[i]);
    }
    return {};
}

bool LayoutMnemonics::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QString text = key->text();
    // Codes above 0xffff, such as Escape, do not fit a QChar; the event's text is tried instead.
    const QChar typed = key->key() > 0 && key->key() <= 0xffff ? QChar(key->key()) : QChar();
    const QChar other = OtherLayoutLetter(typed.isNull() && !text.isEmpty() ? text[0] : typed);
    if (other.isNull())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (auto* menu = qobject_cast<QMenu*>(widget); menu && modifiers == Qt::NoModifier)
        return TriggerInMenu(menu, key, other);
    if (modifiers != Qt::AltModifier)
        return false;
    // A key that reaches a widget as a key press matched no shortcut of its own layout.
    return Trigger(widget->window(), other);
}

bool LayoutMnemonics::TriggerInMenu(QWidget* menu, QKeyEvent* event, QChar letter) {
    const auto names = [menu](QChar c) {
        for (const QAction* action : menu->actions())
            if (action->isVisible() && HasMnemonic(action->text(), c))
                return true;
        return false;
    };
    const QChar typed = event->text().isEmpty() ? QChar() : event->text()[0];
    if (typed.isNull() || names(typed) || !names(letter))
        return false;
    // This event passes through the filter again, but its letter now names an item, so the filter
    // lets it reach the menu instead of looping.
    QKeyEvent again(QEvent::KeyPress, Qt::Key(letter.unicode()), event->modifiers(),
                    QString(letter.toLower()));
    QCoreApplication::sendEvent(menu, &again);
    return true;
}

// Menu bars come first, then buttons, then labels; with duplicate mnemonics only the first match
// acts.
bool LayoutMnemonics::Trigger(QWidget* window, QChar letter) {
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (Usable(bar, window))
            for (QAction* action : bar->actions())
                if (action->isEnabled() && action->isVisible() && HasMnemonic(action->text(), letter)) {
                    bar->setActiveAction(action);
                    return true;
                }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (Usable(button, window) && HasMnemonic(button->text(), letter)) {
            // setFocus would move the focus even to a NoFocus button, hence the test; the click
            // follows either way.
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
    for (QLabel* label : window->findChildren<QLabel*>())
        if (Usable(label, window) && label->buddy() && HasMnemonic(label->text(), letter)) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    return false;
}
