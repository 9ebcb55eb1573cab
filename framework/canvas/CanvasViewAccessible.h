#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <map>

class CanvasView;

// What a screen reader sees of a view: the view with its readings (ViewReadings) as named children,
// each a static text whose value is the text shown. A canvas named by the view's accessible name; its
// description says what a picture shown on it means. Installed for every CanvasView by Install().
class CanvasViewAccessible : public QAccessibleWidget {
public:
    explicit CanvasViewAccessible(CanvasView* view);

    static void Install();
    // The view's interface while accessibility is active, else nullptr.
    static CanvasViewAccessible* Of(CanvasView* view);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The child of a reading's key; made on first use and kept by Qt's accessibility cache, which
    // outlives the view (a kept child of a gone view is no longer valid).
    QAccessibleInterface* Reading(int key) const;

    // Events to the screen reader: a reading's value changed, a new reading appeared.
    void ValueChanged(int key);
    void ReadingShown(int key);

private:
    static QAccessibleInterface* Factory(const QString& className, QObject* object);
    CanvasView* View() const;

    mutable std::map<int, QAccessible::Id> m_children;
};
