#pragma once

#include <QObject>
#include <QUndoStack>

#include <functional>

class CQuellorDoc;
class QString;

// The steps of one study on an undo stack, and its modified state: the study is modified unless the
// stack stands at its clean index (where it was new, opened or saved).
class StudyHistory : public QObject {
    Q_OBJECT
public:
    using Change = std::function<bool()>; // changes the study; false when nothing was done
    using Paint = std::function<void()>;

    explicit StudyHistory(CQuellorDoc& doc, QObject* parent = nullptr);
    ~StudyHistory() override;

    QUndoStack& stack() { return m_stack; }
    CQuellorDoc& doc() { return m_doc; }

    // Runs change; when the study differs afterwards, the change becomes one step named text. paintRedo
    // repaints as the command did, paintUndo after undoing it. Without a history (a view or dialog
    // commands on their own) the change just runs. Returns what change returned.
    static bool Record(StudyHistory* history, const QString& text, const Change& change, Paint paintRedo,
                       Paint paintUndo);

    // A new or opened study: no steps, clean.
    void Reset();
    bool IsModified() const { return !m_stack.isClean(); }
    // false: the current state is clean (saved); true: modified without a clean state to go back to.
    void SetModified(bool modified);

signals:
    // The study has changed by a step, undo or redo, or its clean state has moved.
    void changed();

private:
    void SyncModifiedFlag();

    CQuellorDoc& m_doc;
    QUndoStack m_stack;
};
