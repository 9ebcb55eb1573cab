/*
 * Each step keeps two whole journals, so undo and redo replace the document's journal outright and
 * never work out a difference.
 */
#include "JournalChange.h"

#include "MutaviDoc.h"

#include <utility>

JournalChange::JournalChange(CMutaviDoc& document, const QString& text, Journal before, Journal after)
    : QUndoCommand(text), m_document(document), m_before(std::move(before)), m_after(std::move(after)) {}

void JournalChange::undo() {
    m_document.SetJournal(m_before);
}

void JournalChange::redo() {
    m_document.SetJournal(m_after);
}
