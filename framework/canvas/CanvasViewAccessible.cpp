/*
 * Presents a CanvasView to assistive technology as a canvas whose children follow the order of its
 * readings' keys. Children are created lazily in Reading and remembered by id, so child,
 * indexOfChild and the two event senders all get the same object for a key.
 */
#include "CanvasViewAccessible.h"

#include "CanvasView.h"
#include "ReadingAccessible.h"

CanvasViewAccessible::CanvasViewAccessible(CanvasView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

void CanvasViewAccessible::Install() {
    // The static makes the factory register once, however many views are constructed.
    static const bool installed = (QAccessible::installFactory(&CanvasViewAccessible::Factory), true);
    (void)installed;
}

QAccessibleInterface* CanvasViewAccessible::Factory(const QString&, QObject* object) {
    auto* view = qobject_cast<CanvasView*>(object);
    return view ? new CanvasViewAccessible(view) : nullptr;
}

CanvasViewAccessible* CanvasViewAccessible::Of(CanvasView* view) {
    // Callers take nullptr as nothing to announce, which spares them creating interfaces while no
    // assistive tool is listening.
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<CanvasViewAccessible*>(QAccessible::queryAccessibleInterface(view));
}

CanvasView* CanvasViewAccessible::View() const {
    return static_cast<CanvasView*>(widget());
}

int CanvasViewAccessible::childCount() const {
    return int(View()->readings().Keys().size());
}

QAccessibleInterface* CanvasViewAccessible::child(int index) const {
    const std::vector<int> keys = View()->readings().Keys();
    return index >= 0 && index < int(keys.size()) ? Reading(keys[std::size_t(index)]) : nullptr;
}

int CanvasViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<int> keys = View()->readings().Keys();
    // Pointers can be compared because Reading returns the registered object, though it creates
    // children not yet asked for.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (Reading(keys[i]) == child)
            return int(i);
    return -1;
}

QAccessibleInterface* CanvasViewAccessible::Reading(int key) const {
    auto it = m_children.find(key);
    // Registering hands ownership to Qt's cache; only the id is kept here, and it is resolved
    // again on each call.
    if (it == m_children.end())
        it = m_children
                 .emplace(key, QAccessible::registerAccessibleInterface(new ReadingAccessible(View(), key)))
                 .first;
    return QAccessible::accessibleInterface(it->second);
}

void CanvasViewAccessible::ValueChanged(int key) {
    QAccessibleValueChangeEvent event(Reading(key), Reading(key)->text(QAccessible::Value));
    QAccessible::updateAccessibility(&event);
}

void CanvasViewAccessible::ReadingShown(int key) {
    QAccessibleEvent event(Reading(key), QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&event);
}
