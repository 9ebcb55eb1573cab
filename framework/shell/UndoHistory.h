#pragma once

#include <QObject>
#include <QUndoStack>

// The steps of one document on an undo stack, and its modified state: the document is modified unless
// the stack stands at its clean index (where it was new, opened or saved), so undoing back to the saved
// state makes it unmodified again. Each step is a QUndoCommand named by its text that puts its change
// back (undo) and forward (redo): Quellor's StudyCommand (the study before and after), Mutavi's
// JournalSteps (only the rows a step changes).
class UndoHistory : public QObject {
    Q_OBJECT
public:
    explicit UndoHistory(QObject* parent = nullptr);
    ~UndoHistory() override;

    QUndoStack& stack() { return m_stack; }
    const QUndoStack& stack() const { return m_stack; }

    // Pushes the step, which the stack redoes at once.
    void Push(QUndoCommand* step);
    // A new or opened document: no steps, clean.
    void Reset();
    bool IsModified() const { return !m_stack.isClean(); }
    // false: the current state is clean (saved); true: modified without a clean state to go back to.
    void SetModified(bool modified);

signals:
    // The document has changed by a step, undo or redo, or its clean state has moved.
    void changed();

protected:
    // Called whenever the modified state may have changed; a document that keeps a flag of its own
    // follows the history here.
    virtual void OnModifiedState(bool) {}
    void SyncModifiedState() { OnModifiedState(IsModified()); }

private:
    QUndoStack m_stack;
};
