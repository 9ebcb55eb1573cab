#include "UndoHistory.h"

UndoHistory::UndoHistory(QObject* parent) : QObject(parent) {
    const auto follow = [this] {
        SyncModifiedState();
        emit changed();
    };
    connect(&m_stack, &QUndoStack::indexChanged, this, follow);
    connect(&m_stack, &QUndoStack::cleanChanged, this, follow);
}

// The stack clears itself when it goes, after whoever listens to this history may have gone.
UndoHistory::~UndoHistory() {
    m_stack.disconnect();
}

void UndoHistory::Push(QUndoCommand* step) {
    m_stack.push(step);
    SyncModifiedState();
}

void UndoHistory::Reset() {
    m_stack.clear();
    m_stack.setClean();
    SyncModifiedState();
}

void UndoHistory::SetModified(bool modified) {
    if (modified)
        m_stack.resetClean();
    else
        m_stack.setClean();
    SyncModifiedState();
}
