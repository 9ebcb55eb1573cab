/*
 * Each step changes the journal through the document, which must outlive it. A QUndoStack calls
 * redo as a step is pushed, so redo also makes the change the first time and the constructors only
 * store. Undo relies on the journal being as redo left it: the recorded row is then the last one.
 */
#include "JournalSteps.h"

#include "MutaviDoc.h"

#include <QCoreApplication>

#include <utility>

RecordStep::RecordStep(CMutaviDoc& document, const JournalRow& row)
    : QUndoCommand(QCoreApplication::translate("CMutaviDoc", "Record")), m_document(document), m_row(row) {}

void RecordStep::undo() {
    m_document.RemoveRowAt(m_document.journal().size() - 1);
}

void RecordStep::redo() {
    m_document.InsertRowAt(m_document.journal().size(), m_row);
}

DeleteRowStep::DeleteRowStep(CMutaviDoc& document, std::size_t index, const JournalRow& row)
    : QUndoCommand(QCoreApplication::translate("CMutaviDoc", "Delete Row")), m_document(document),
      m_index(index), m_row(row) {}

void DeleteRowStep::undo() {
    m_document.InsertRowAt(m_index, m_row);
}

void DeleteRowStep::redo() {
    m_document.RemoveRowAt(m_index);
}

ClearJournalStep::ClearJournalStep(CMutaviDoc& document, std::vector<JournalRow> rows)
    : QUndoCommand(QCoreApplication::translate("CMutaviDoc", "Clear Journal")), m_document(document),
      m_rows(std::move(rows)) {}

// Builds the journal from a copy of the rows, which stay here for a later undo.
void ClearJournalStep::undo() {
    m_document.SetJournal(Journal(m_rows));
}

void ClearJournalStep::redo() {
    m_document.SetJournal(Journal());
}
