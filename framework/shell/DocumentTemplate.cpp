/*
 * Splits a program's type string into its named fields and picks the title of a new document.
 */
#include "DocumentTemplate.h"

#include <QCoreApplication>
#include <QStringList>

DocumentTemplate DocumentTemplate::FromString(const QString& text) {
    QStringList parts = text.split('\n');
    // Padding keeps the indexing below in range for a short string; parts after the seventh are
    // dropped.
    while (parts.size() < 7)
        parts.append(QString());
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], {}};
}

QString DocumentTemplate::UntitledName() const {
    if (!documentName.isEmpty())
        return documentName;
    return untitledName.isEmpty() ? QCoreApplication::translate("DocumentTemplate", "Untitled")
                                  : untitledName;
}
