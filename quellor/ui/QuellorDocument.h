#pragma once

#include "Document.h"

class CQuellorDoc;
class StudyHistory;

// The study seen by the framework's single-document frame: new, load and save through the .qlr file;
// the modified state is the history's (new and opened studies start with no steps).
class QuellorDocument : public Document {
public:
    QuellorDocument(CQuellorDoc& doc, StudyHistory& history) : m_doc(doc), m_history(history) {}

    CQuellorDoc& doc() { return m_doc; }

    bool OnNewDocument() override;
    QString OnOpenDocument(const QString& path) override;
    QString OnSaveDocument(const QString& path) override;
    bool IsModified() const override;
    void SetModifiedFlag(bool modified) override;

private:
    CQuellorDoc& m_doc;
    StudyHistory& m_history;
};
