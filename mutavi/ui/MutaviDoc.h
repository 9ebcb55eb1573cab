#pragma once

#include "Journal.h"

#include "Document.h"
#include "UndoHistory.h"

#include <QObject>

#include <cstddef>

// The document is the measurement journal. Recording, deleting a row and clearing are each one step
// of the undo history (JournalSteps), which also tells whether the journal is modified: undoing back
// to where it was saved leaves it unmodified. New empties it, Open reads a .mtv file (an empty file is
// an empty journal), Save writes it whole or not at all. The bench lives in the view, so New and Open
// keep it.
class CMutaviDoc : public QObject, public Document {
    Q_OBJECT
public:
    CMutaviDoc();

    bool OnNewDocument() override;
    QString OnOpenDocument(const QString& path) override;
    QString OnSaveDocument(const QString& path) override;
    bool IsModified() const override { return m_history.IsModified(); }
    void SetModifiedFlag(bool modified) override { m_history.SetModified(modified); }

    const Journal& journal() const { return m_journal; }
    UndoHistory& history() { return m_history; }
    QUndoStack& undoStack() { return m_history.stack(); }

    // Appends the reading as one step; false, and no step, when the journal is full.
    bool Record(const JournalRow& row);
    // Removes the row at index (from 0); nothing happens when there is none.
    void DeleteRow(int index);
    void ClearJournal();

    // What the steps do to the journal: each tells the listeners what changed.
    void InsertRowAt(std::size_t index, const JournalRow& row);
    void RemoveRowAt(std::size_t index);
    void SetJournal(const Journal& journal);

signals:
    // Any change of the journal, after the finer signal of a row's change.
    void journalChanged();
    void rowInserted(int index);
    void rowRemoved(int index);
    // The journal replaced as a whole (new, opened, cleared, a clearing undone), before journalChanged.
    void journalReplaced();

private:
    Journal m_journal;
    UndoHistory m_history;
};
