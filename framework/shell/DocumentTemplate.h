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
    // The program's own name of a new document, a text of the program in its language (its menus'
    // language, the source text under the C locale); when empty the framework's "Untitled".
    QString untitledName;

    static DocumentTemplate FromString(const QString& text);
    // Title of a new document: the document name, else the program's untitled name, else "Untitled" (in
    // the framework's language).
    QString UntitledName() const;
};
