#pragma once

#include "UndoHistory.h"

#include <functional>

class CQuellorDoc;
class QString;

// The steps of one study (StudyCommand: the study before and after) on the framework's undo history;
// the study's own modified flag follows the history.
class StudyHistory : public UndoHistory {
    Q_OBJECT
public:
    using Change = std::function<bool()>; // changes the study; false when nothing was done
    using Paint = std::function<void()>;

    explicit StudyHistory(CQuellorDoc& doc, QObject* parent = nullptr);

    CQuellorDoc& doc() { return m_doc; }

    // Runs change; when the study differs afterwards, the change becomes one step named text. paintRedo
    // repaints as the command did, paintUndo after undoing it. Without a history (a view or dialog
    // commands on their own) the change just runs. Returns what change returned.
    static bool Record(StudyHistory* history, const QString& text, const Change& change, Paint paintRedo,
                       Paint paintUndo);

protected:
    void OnModifiedState(bool modified) override;

private:
    CQuellorDoc& m_doc;
};
