#pragma once

#include "MainFrame.h"

#include <functional>

class CQuellorDoc;
class CQuellorView;
class QuellorDocCommands;
class QuellorFileCommands;
class StudyHistory;

// Quellor's main frame: the menu bar, the standard accelerators and the docked three-button toolbar,
// each command bound to its one handler in the view, the document's dialog commands or the
// application; undo and redo of the study's steps; a status bar for what a step has cleared; the
// window spans the screen's width and 1/1.05 of its height.
class CMainFrame : public MainFrame {
    Q_OBJECT
public:
    CMainFrame(CQuellorDoc& doc, Document& document, CQuellorView* view, RecentFileList& recentFiles,
               StudyHistory& history);
    ~CMainFrame() override;

    static FrameSettings Settings();
    // Left and top 0, the full screen width, the screen height / 1.05 truncated.
    static QRect WindowRect(const QRect& screen);

    CQuellorView* quellorView() const { return m_quellorView; }
    // Shows the exact model of the field or the course's: the view, the check item, the caption and the
    // setting that the next start reads.
    void SetExactModel(bool exact);
    StudyHistory& history() const { return m_history; }

    // Called when the study has ended normally (saved, or its changes given up at the save prompt).
    std::function<void()> m_onClosed;

protected:
    void OnDocumentClosed() override;
    // "Отменено: …" or "Повторено: …" with the step's name; any step clears it again.
    void OnHistoryStep(bool undone, const QString& step) override;

private:
    void BindCommands(CQuellorDoc& doc);

    CQuellorView* m_quellorView;
    StudyHistory& m_history;
    QuellorDocCommands* m_docCommands = nullptr;
    QuellorFileCommands* m_fileCommands = nullptr;
};
