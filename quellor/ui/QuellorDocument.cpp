#include "QuellorDocument.h"

#include "QlrFile.h"
#include "QuellorDoc.h"

#include <QFile>

namespace {
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
} // namespace

bool QuellorDocument::OnNewDocument() {
    return m_doc.OnNewDocument();
}

QString QuellorDocument::OnOpenDocument(const QString& path) {
    return QString::fromStdString(QlrFile::Load(LocalPath(path), m_doc));
}

QString QuellorDocument::OnSaveDocument(const QString& path) {
    return QString::fromStdString(QlrFile::Save(m_doc, LocalPath(path)));
}

bool QuellorDocument::IsModified() const {
    return m_doc.m_modified;
}

void QuellorDocument::SetModifiedFlag(bool modified) {
    m_doc.m_modified = modified;
}
