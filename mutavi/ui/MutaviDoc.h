#pragma once

#include "Journal.h"

#include "Document.h"

#include <QObject>
#include <QUndoStack>

// The document is the measurement journal. Recording, deleting a row and clearing are each one step
// of the undo stack and mark the journal modified; New empties it, Open reads a .mtv file (an empty
// file is an empty journal), Save writes it whole or not at all. The bench lives in the view, so New
// and Open keep it.
class CMutaviDoc : public QObject, public Document {
    Q_OBJECT
public:
    CMutaviDoc();

    bool OnNewDocument() override;
    QString OnOpenDocument(const QString& path) override;
    QString OnSaveDocument(const QString& path) override;
    bool IsModified() const override { return m_modified; }
    void SetModifiedFlag(bool modified) override { m_modified = modified; }

    const Journal& journal() const { return m_journal; }
    QUndoStack& undoStack() { return m_undoStack; }

    void Record(const JournalRow& row);
    // Removes the row at index (from 0); nothing happens when there is none.
    void DeleteRow(int index);
    void ClearJournal();
    // The journal as the undo stack's steps set it.
    void SetJournal(const Journal& journal);

signals:
    void journalChanged();

private:
    void Change(const QString& text, const Journal& after);

    Journal m_journal;
    QUndoStack m_undoStack;
    bool m_modified = false;
};
