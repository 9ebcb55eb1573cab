/*
 * Answers accessibility queries about the titles on a menu bar. Install registers Factory with
 * QAccessible; Qt then offers it objects that need an interface, and it makes one only for an
 * action that has a menu and sits on a menu bar. Names and states are not stored but read from the
 * bar and the action when asked. Both are held by QPointer, as either may be destroyed before the
 * interface, so methods that follow them test them first.
 */
#include "MenuTitleAccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

MenuTitleAccessible::MenuTitleAccessible(QMenuBar* bar, QAction* action) : m_bar(bar), m_action(action) {}

void MenuTitleAccessible::Install() {
    // The static initialiser runs once, so repeated calls register the factory a single time.
    static const bool installed = (QAccessible::installFactory(&MenuTitleAccessible::Factory), true);
    (void)installed;
}

QAccessibleInterface* MenuTitleAccessible::Factory(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (!action || !action->menu())
        return nullptr;
    // An action that opens a submenu inside a popup has a menu too; with no menu bar among its
    // owners it gets nullptr, and Qt looks for another interface.
    for (QObject* owner : action->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            return new MenuTitleAccessible(bar, action);
    return nullptr;
}

QString MenuTitleAccessible::Spoken(const QString& title) {
    const QString shown = title.section(QLatin1Char('\t'), 0, 0);
    QString spoken;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // "&Save && Exit" becomes "Save & Exit"; a "&" at the very end has nothing to mark and is
        // kept.
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size())
            ++i; // "&x" is x, "&&" is "&"
        spoken += shown[i];
    }
    return spoken.trimmed();
}

bool MenuTitleAccessible::isValid() const {
    return m_bar && m_action;
}

QObject* MenuTitleAccessible::object() const {
    return m_action;
}

QWindow* MenuTitleAccessible::window() const {
    return m_bar ? m_bar->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MenuTitleAccessible::parent() const {
    return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
}

QAccessibleInterface* MenuTitleAccessible::child(int index) const {
    // childCount() is 1 only while the action exists and has a menu, so m_action can be followed
    // here.
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(m_action->menu())
                                           : nullptr;
}

int MenuTitleAccessible::childCount() const {
    return m_action && m_action->menu() ? 1 : 0;
}

int MenuTitleAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && childCount() == 1 && child->object() == m_action->menu() ? 0 : -1;
}

QAccessibleInterface* MenuTitleAccessible::childAt(int, int) const {
    return nullptr;
}

QString MenuTitleAccessible::text(QAccessible::Text t) const {
    if (!m_action)
        return {};
    switch (t) {
    case QAccessible::Name:
        return Spoken(m_action->text());
    case QAccessible::Accelerator: {
        const QKeySequence mnemonic = QKeySequence::mnemonic(m_action->text());
        return mnemonic.isEmpty() ? QString() : mnemonic.toString(QKeySequence::NativeText);
    }
    default:
        return {};
    }
}

QRect MenuTitleAccessible::rect() const {
    if (!isValid())
        return {};
    // actionGeometry is relative to the bar, while accessibility rectangles are in screen
    // coordinates.
    const QRect onBar = m_bar->actionGeometry(m_action);
    return QRect(m_bar->mapToGlobal(onBar.topLeft()), onBar.size());
}

QAccessible::Role MenuTitleAccessible::role() const {
    return QAccessible::MenuItem;
}

QAccessible::State MenuTitleAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    state.invisible = !m_bar->isVisible() || !m_action->isVisible();
    state.disabled = !m_action->isEnabled();
    state.focused = m_bar->activeAction() == m_action;
    state.hotTracked = m_bar->style()->styleHint(QStyle::SH_Menu_MouseTracking);
    return state;
}

void* MenuTitleAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast shifts the pointer to the second base; a plain this passed as void* would point at
    // the wrong one.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuTitleAccessible::actionNames() const {
    return isValid() && m_action->isEnabled() ? QStringList{showMenuAction()} : QStringList{};
}

void MenuTitleAccessible::doAction(const QString& actionName) {
    if (!isValid() || !m_action->isEnabled() || actionName != showMenuAction())
        return;
    // Making the title active on the bar opens its menu, so the one action works as a toggle.
    if (m_action->menu()->isVisible())
        m_action->menu()->hide();
    else
        m_bar->setActiveAction(m_action);
}

QStringList MenuTitleAccessible::keyBindingsForAction(const QString& actionName) const {
    return actionName == showMenuAction() ? QStringList{text(QAccessible::Accelerator)} : QStringList{};
}
