#pragma once

#include "MainFrame.h"

class CQuellorDoc;
class CQuellorView;
class QuellorDocCommands;
class QuellorFileCommands;

// Quellor's main frame: the menu bar, the standard accelerators and the docked three-button toolbar,
// each command bound to its one handler in the view, the document's dialog commands or the
// application; the window spans the screen's width and 1/1.05 of its height.
class CMainFrame : public MainFrame {
    Q_OBJECT
public:
    CMainFrame(CQuellorDoc& doc, Document& document, CQuellorView* view, RecentFileList& recentFiles);
    ~CMainFrame() override;

    static FrameSettings Settings();
    // Left and top 0, the full screen width, the screen height / 1.05 truncated.
    static QRect WindowRect(const QRect& screen);

    CQuellorView* quellorView() const { return m_quellorView; }

private:
    void BindCommands(CQuellorDoc& doc);

    CQuellorView* m_quellorView;
    QuellorDocCommands* m_docCommands = nullptr;
    QuellorFileCommands* m_fileCommands = nullptr;
};
