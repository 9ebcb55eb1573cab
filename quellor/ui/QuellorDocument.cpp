/*
 * Adapts the study to the framework's document interface: loading and saving go through QlrFile,
 * an empty text means success, and the modified state is kept by the history alone.
 */
#include "QuellorDocument.h"

#include "CoreMessageText.h"
#include "QlrFile.h"
#include "QuellorDoc.h"
#include "StudyHistory.h"

#include <QFile>

namespace {
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
} // namespace

bool QuellorDocument::OnNewDocument() {
    const bool done = m_doc.OnNewDocument();
    m_history.Reset();
    return done;
}

QString QuellorDocument::OnOpenDocument(const QString& path) {
    const QString problem = CoreMessageText(QlrFile::LoadProblem(LocalPath(path), m_doc));
    // A failed load keeps the history and its steps; only a successful one starts afresh.
    if (problem.isEmpty())
        m_history.Reset();
    return problem;
}

// Saving leaves the modified state as it was; it changes through SetModifiedFlag.
QString QuellorDocument::OnSaveDocument(const QString& path) {
    return CoreMessageText(QlrFile::SaveProblem(m_doc, LocalPath(path)));
}

bool QuellorDocument::IsModified() const {
    return m_history.IsModified();
}

void QuellorDocument::SetModifiedFlag(bool modified) {
    m_history.SetModified(modified);
}
