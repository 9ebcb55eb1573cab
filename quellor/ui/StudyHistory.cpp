#include "StudyHistory.h"

#include "QuellorDoc.h"
#include "StudyCommand.h"

#include <QString>

StudyHistory::StudyHistory(CQuellorDoc& doc, QObject* parent) : UndoHistory(parent), m_doc(doc) {}

bool StudyHistory::Record(StudyHistory* history, const QString& text, const Change& change, Paint paintRedo,
                          Paint paintUndo) {
    if (!history)
        return change();
    CQuellorDoc& doc = history->m_doc;
    CQuellorDoc before = doc;
    const bool done = change();
    CQuellorDoc after = doc;
    after.m_modified = before.m_modified;
    if (after == before) { // nothing of the study changed: no step, the modified state as it was
        doc.m_modified = before.m_modified;
        return done;
    }
    history->Push(new StudyCommand(text, doc, std::move(before), std::move(paintRedo), std::move(paintUndo)));
    return done;
}

// The study's own flag follows the stack, so whatever reads it sees the same state.
void StudyHistory::OnModifiedState(bool modified) {
    m_doc.m_modified = modified;
}
