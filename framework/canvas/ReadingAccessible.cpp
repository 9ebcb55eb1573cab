/*
 * Answers a screen reader's questions about one reading by looking it up in the view by its key at
 * the time of asking, so no shown text is held here. The view may be destroyed or the reading
 * forgotten while this object lives: the view pointer then turns null or the lookup fails, and the
 * texts and the box come back empty. The text and number interfaces both draw on the reading's
 * value.
 */
#include "ReadingAccessible.h"

#include "CanvasView.h"

#include <QVariant>
#include <QWidget>

ReadingAccessible::ReadingAccessible(CanvasView* view, int key) : m_view(view), m_key(key) {}

bool ReadingAccessible::isValid() const {
    return m_view && m_view->readings().Contains(m_key);
}

QWindow* ReadingAccessible::window() const {
    return m_view && m_view->window() ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ReadingAccessible::parent() const {
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QString ReadingAccessible::text(QAccessible::Text t) const {
    const ViewReadings::Reading* reading = m_view ? m_view->readings().Find(m_key) : nullptr;
    if (!reading)
        return {};
    if (t == QAccessible::Name)
        return reading->name;
    if (t == QAccessible::Value)
        return reading->value;
    return {};
}

QString ReadingAccessible::Value() const {
    return text(QAccessible::Value);
}

// The box on screen; the whole view when the reading has no box.
QRect ReadingAccessible::rect() const {
    const ViewReadings::Reading* reading = m_view ? m_view->readings().Find(m_key) : nullptr;
    if (!reading)
        return {};
    const Rect& box = reading->box;
    // A box's right and bottom lie just outside it, while QRect's corners are both inside: left 10
    // and right 30 become columns 10 to 29, a width of 20.
    const QRect local = box.right > box.left && box.bottom > box.top
                            ? QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1))
                            : m_view->rect();
    return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State ReadingAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !m_view || !m_view->isVisible();
    return state;
}

// Each interface is a separate base at its own address, so the cast must be made before the type
// is lost in the void pointer.
void* ReadingAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
}

QVariant ReadingAccessible::currentValue() const {
    bool isNumber = false;
    // The whole text must read as a number: "2.5" gives 2.5, while "2.5 V" is passed on as text.
    const double number = Value().toDouble(&isNumber);
    return isNumber ? QVariant(number) : QVariant(Value());
}

void ReadingAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString ReadingAccessible::text(int startOffset, int endOffset) const {
    // The end offset is not included: 2 to 5 of "12.345" gives ".34".
    return Value().mid(startOffset, endOffset - startOffset);
}

int ReadingAccessible::characterCount() const {
    return int(Value().size());
}

// The whole value is reported as one run without attributes, whatever offset is asked about.
QString ReadingAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
