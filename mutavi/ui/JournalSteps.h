#pragma once

#include "JournalRow.h"

#include <QUndoCommand>

#include <cstddef>
#include <vector>

class CMutaviDoc;

// The journal's steps on the document's undo history. Each holds only what it changes, so that a step
// costs the same at row 1 000 as at row 2: a recording its row, a deletion the row and its place, a
// clear the rows it took away.

// A reading added at the end of the journal.
class RecordStep : public QUndoCommand {
public:
    RecordStep(CMutaviDoc& document, const JournalRow& row);
    void undo() override;
    void redo() override;

private:
    CMutaviDoc& m_document;
    JournalRow m_row;
};

// The row at index (from 0) taken out.
class DeleteRowStep : public QUndoCommand {
public:
    DeleteRowStep(CMutaviDoc& document, std::size_t index, const JournalRow& row);
    void undo() override;
    void redo() override;

private:
    CMutaviDoc& m_document;
    std::size_t m_index;
    JournalRow m_row;
};

// Every row taken out.
class ClearJournalStep : public QUndoCommand {
public:
    ClearJournalStep(CMutaviDoc& document, std::vector<JournalRow> rows);
    void undo() override;
    void redo() override;

private:
    CMutaviDoc& m_document;
    std::vector<JournalRow> m_rows;
};
