#include "MutaviDoc.h"

#include "JournalChange.h"
#include "JournalFile.h"

#include "PictureFile.h"

#include <QFile>

CMutaviDoc::CMutaviDoc() {
    connect(&m_undoStack, &QUndoStack::indexChanged, this, [this] { m_modified = true; });
}

bool CMutaviDoc::OnNewDocument() {
    m_undoStack.clear();
    SetJournal(Journal());
    return true;
}

QString CMutaviDoc::OnOpenDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Cannot open %1: %2").arg(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return tr("Cannot open %1: %2").arg(path, file.errorString());
    const JournalFile::ReadResult read = JournalFile::Read(bytes.toStdString());
    if (!read.error.empty())
        return tr("Cannot open %1: %2").arg(path, QString::fromStdString(read.error));
    m_undoStack.clear();
    SetJournal(read.journal);
    return {};
}

QString CMutaviDoc::OnSaveDocument(const QString& path) {
    const std::string text = JournalFile::Write(m_journal);
    if (const QString reason = PictureFile::SaveBytes(QByteArray::fromStdString(text), path);
        !reason.isEmpty())
        return tr("Cannot save %1: %2").arg(path, reason);
    return {};
}

void CMutaviDoc::Record(const JournalRow& row) {
    Journal after = m_journal;
    after.Add(row);
    Change(tr("Record"), after);
}

void CMutaviDoc::DeleteRow(int index) {
    Journal after = m_journal;
    if (index >= 0 && after.Remove(std::size_t(index)))
        Change(tr("Delete Row"), after);
}

void CMutaviDoc::ClearJournal() {
    if (!m_journal.empty())
        Change(tr("Clear Journal"), Journal());
}

void CMutaviDoc::Change(const QString& text, const Journal& after) {
    m_undoStack.push(new JournalChange(*this, text, m_journal, after));
}

void CMutaviDoc::SetJournal(const Journal& journal) {
    m_journal = journal;
    emit journalChanged();
}
