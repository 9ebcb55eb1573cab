#pragma once

#include "QuellorDoc.h"

#include <QUndoCommand>

#include <functional>

// One step of the study on the undo stack: the whole study before and after it (marks with their
// potentials, entries, grades, levels, coefficients). Undo and redo put one of the two back and repaint
// as the step's own command does; the first redo, when the step is pushed, finds the study already
// changed and painted.
class StudyCommand : public QUndoCommand {
public:
    using Paint = std::function<void()>;

    StudyCommand(const QString& text, CQuellorDoc& doc, CQuellorDoc before, Paint paintRedo, Paint paintUndo);

    void undo() override;
    void redo() override;

private:
    void Restore(const CQuellorDoc& state);

    CQuellorDoc& m_doc;
    CQuellorDoc m_before;
    CQuellorDoc m_after;
    Paint m_paintRedo;
    Paint m_paintUndo;
    bool m_pushed = false;
};
