#include "StudyHistory.h"

#include "QuellorDoc.h"
#include "StudyCommand.h"

#include <QString>

StudyHistory::StudyHistory(CQuellorDoc& doc, QObject* parent) : QObject(parent), m_doc(doc) {
    connect(&m_stack, &QUndoStack::indexChanged, this, [this] {
        SyncModifiedFlag();
        emit changed();
    });
    connect(&m_stack, &QUndoStack::cleanChanged, this, [this] {
        SyncModifiedFlag();
        emit changed();
    });
}

// The stack clears itself when it goes, after whoever listens to this history may have gone.
StudyHistory::~StudyHistory() {
    m_stack.disconnect();
}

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
    history->m_stack.push(
        new StudyCommand(text, doc, std::move(before), std::move(paintRedo), std::move(paintUndo)));
    history->SyncModifiedFlag();
    return done;
}

void StudyHistory::Reset() {
    m_stack.clear();
    m_stack.setClean();
    SyncModifiedFlag();
}

void StudyHistory::SetModified(bool modified) {
    if (modified)
        m_stack.resetClean();
    else
        m_stack.setClean();
    SyncModifiedFlag();
}

// The study's own flag follows the stack, so whatever reads it sees the same state.
void StudyHistory::SyncModifiedFlag() {
    m_doc.m_modified = IsModified();
}
