#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenuBar;

// What a screen reader sees of a menu bar's title: a menu item named as a person says it, without the
// mnemonic's "&", a tab and what follows it, or the spaces that widen the title on the bar ("&Файл  "
// reads "Файл"); the bar still draws the title as written. Its one child is the menu; its one action
// opens and closes the menu, as Qt's own menu item does. Installed by Install() for the titles of
// every menu bar; the items inside a menu keep Qt's interface.
class MenuTitleAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuTitleAccessible(QMenuBar* bar, QAction* action);

    static void Install();
    // The title as said: "&&" is one "&", a lone "&" marks the mnemonic, the part after a tab is left
    // out, and the spaces around are trimmed.
    static QString Spoken(const QString& title);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QPointer<QMenuBar> m_bar;
    QPointer<QAction> m_action;
};
