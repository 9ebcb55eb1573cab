#pragma once

#include <QString>

// What the single-document frame needs of a program's document. Errors come back as one line of text
// (empty on success); a failed load must leave the document as it was.
class Document {
public:
    virtual ~Document() = default;

    // Reinitialise for a new, untitled study.
    virtual bool OnNewDocument() = 0;
    virtual QString OnOpenDocument(const QString& path) = 0;
    virtual QString OnSaveDocument(const QString& path) = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool modified) = 0;
};
