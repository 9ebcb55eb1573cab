#pragma once

#include "Document.h"

// The document holds nothing: saving writes an empty file, opening reads nothing, and it is never
// modified. Everything the student works with lives in the view, so New and Open keep it.
class CMutaviDoc : public Document {
public:
    bool OnNewDocument() override { return true; }
    QString OnOpenDocument(const QString& path) override;
    QString OnSaveDocument(const QString& path) override;
    bool IsModified() const override { return false; }
    void SetModifiedFlag(bool) override {}
};
