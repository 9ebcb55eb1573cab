#pragma once

#include "Journal.h"

#include <QUndoCommand>

class CMutaviDoc;

// One step of the journal (a recording, a deleted row, a clear): the journal before and after it.
class JournalChange : public QUndoCommand {
public:
    JournalChange(CMutaviDoc& document, const QString& text, Journal before, Journal after);

    void undo() override;
    void redo() override;

private:
    CMutaviDoc& m_document;
    Journal m_before;
    Journal m_after;
};
