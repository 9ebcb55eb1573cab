#include "StudyCommand.h"

StudyCommand::StudyCommand(const QString& text, CQuellorDoc& doc, CQuellorDoc before, Paint paintRedo,
                           Paint paintUndo)
    : QUndoCommand(text), m_doc(doc), m_before(std::move(before)), m_after(doc),
      m_paintRedo(std::move(paintRedo)), m_paintUndo(std::move(paintUndo)) {}

void StudyCommand::undo() {
    Restore(m_before);
    if (m_paintUndo)
        m_paintUndo();
}

void StudyCommand::redo() {
    if (!m_pushed) { // pushed right after the change itself
        m_pushed = true;
        return;
    }
    Restore(m_after);
    if (m_paintRedo)
        m_paintRedo();
}

// The view's hooks belong to the window, not to the study: they stay.
void StudyCommand::Restore(const CQuellorDoc& state) {
    m_doc.AssignStudy(state);
}
