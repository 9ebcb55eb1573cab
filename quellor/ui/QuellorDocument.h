#pragma once

#include "Document.h"

class CQuellorDoc;

// The study seen by the framework's single-document frame: new, load and save through the .qlr file,
// the modified flag of the study.
class QuellorDocument : public Document {
public:
    explicit QuellorDocument(CQuellorDoc& doc) : m_doc(doc) {}

    CQuellorDoc& doc() { return m_doc; }

    bool OnNewDocument() override;
    QString OnOpenDocument(const QString& path) override;
    QString OnSaveDocument(const QString& path) override;
    bool IsModified() const override;
    void SetModifiedFlag(bool modified) override;

private:
    CQuellorDoc& m_doc;
};
