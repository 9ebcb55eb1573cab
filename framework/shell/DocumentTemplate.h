#pragma once

#include <QString>

// The document-type string of a program: seven substrings separated by line feeds, in this order:
// window title, document name, new-file name, filter name, filter extension, registry type identifier,
// registry type name, e.g. "Quellor\n\nQuel\nQuel Files (*.qlr)\n.qlr\nQuellor.Document\nQuel Document".
struct DocumentTemplate {
    QString windowTitle;
    QString documentName;
    QString fileNewName;
    QString filterName;
    QString filterExtension;
    QString typeIdentifier;
    QString typeName;

    static DocumentTemplate FromString(const QString& text);
    // Title of a new document: the document name, or "Untitled" (in the program's language) when it is
    // empty.
    QString UntitledName() const;
};
