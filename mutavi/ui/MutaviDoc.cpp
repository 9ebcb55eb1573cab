#include "MutaviDoc.h"

#include <QFile>
#include <QSaveFile>

QString CMutaviDoc::OnOpenDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
    return {};
}

QString CMutaviDoc::OnSaveDocument(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.commit())
        return QStringLiteral("Cannot save %1: %2").arg(path, file.errorString());
    return {};
}
