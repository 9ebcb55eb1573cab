/*
 * Keeps the journal and reports each change of it by signals. Record, DeleteRow and ClearJournal
 * leave m_journal alone and push a step instead; InsertRowAt, RemoveRowAt and SetJournal are what
 * change it. New and Open bypass the history: they replace the journal, then reset the steps.
 */
#include "MutaviDoc.h"

#include "CoreMessageText.h"
#include "JournalFile.h"
#include "JournalSteps.h"

#include "ByteFileWriter.h"
#include "LocalFileName.h"

#include <QFile>

CMutaviDoc::CMutaviDoc() = default;

bool CMutaviDoc::OnNewDocument() {
    SetJournal(Journal());
    // Earlier steps hold rows and positions of the journal just replaced, so they must not outlive
    // it.
    m_history.Reset();
    return true;
}

QString CMutaviDoc::OnOpenDocument(const QString& path) {
    const JournalFile::ReadResult read = JournalFile::Load(QFile::encodeName(path).toStdString());
    // Returning before SetJournal leaves the present journal and its undo steps as they were when
    // loading fails.
    if (!read.error.Empty())
        return tr("Cannot open %1: %2").arg(path, CoreMessageText(read.error));
    SetJournal(read.journal);
    m_history.Reset();
    return {};
}

QString CMutaviDoc::OnSaveDocument(const QString& path) {
    const std::string text = JournalFile::Write(m_journal);
    if (const QString reason =
            CoreMessageText(ByteFileWriter::Write(LocalFileName::Bytes(path).toStdString(), text));
        !reason.isEmpty())
        return tr("Cannot save %1: %2").arg(path, reason);
    return {};
}

bool CMutaviDoc::Record(const JournalRow& row) {
    // Tested before the push, so a full journal gains no step that would insert nothing.
    if (m_journal.full())
        return false;
    m_history.Push(new RecordStep(*this, row));
    return true;
}

void CMutaviDoc::DeleteRow(int index) {
    if (index >= 0 && std::size_t(index) < m_journal.size())
        m_history.Push(new DeleteRowStep(*this, std::size_t(index), m_journal.rows()[std::size_t(index)]));
}

void CMutaviDoc::ClearJournal() {
    if (!m_journal.empty())
        m_history.Push(new ClearJournalStep(*this, m_journal.rows()));
}

void CMutaviDoc::InsertRowAt(std::size_t index, const JournalRow& row) {
    // A refused insertion emits nothing, so listeners hear of real changes only.
    if (!m_journal.Insert(index, row))
        return;
    emit rowInserted(int(index));
    emit journalChanged();
}

void CMutaviDoc::RemoveRowAt(std::size_t index) {
    if (!m_journal.Remove(index))
        return;
    emit rowRemoved(int(index));
    emit journalChanged();
}

void CMutaviDoc::SetJournal(const Journal& journal) {
    m_journal = journal;
    emit journalReplaced();
    emit journalChanged();
}
