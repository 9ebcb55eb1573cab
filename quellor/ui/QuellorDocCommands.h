#pragma once

#include "FieldModel.h"

#include <QString>

#include <functional>

class CQuellorDoc;
class QWidget;
class StudyHistory;

// The document's six dialog commands: each runs its dialog modally, copies the document's values in
// and, for the editing dialogs, the accepted values back, then recomputes and repaints as the
// command requires. Each accepted change is one step of the history (when there is one); OK with the
// values as they are changes nothing. The result tables and the line potentials never change the document.
class QuellorDocCommands {
public:
    QuellorDocCommands(CQuellorDoc& doc, QWidget* parent, StudyHistory* history = nullptr);

    // Tells the student what a new line has cleared and how to get it back.
    std::function<void(const QString&)> m_showStatus;
    // The model shown: the given point's potential in dialog 136 follows it.
    FieldModel m_fieldModel = FieldModel::Course;

    void OnLineParameters();         // 32772, dialog 130; repaints after OK and after Cancel
    void OnWorkFieldSize();          // 32773, dialog 131
    void OnSetPotentials();          // 32774, dialog 132
    void OnLinePotentialValues();    // 32776, dialog 133
    void OnCoefficientTable();       // 32777, dialog 134
    void OnFieldAndLineParameters(); // 32784, dialog 136

private:
    void ClearStatus();
    void Repaint() const;

    CQuellorDoc& m_doc;
    QWidget* m_parent;
    StudyHistory* m_history;
};
