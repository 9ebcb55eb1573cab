#pragma once

#include "MainFrame.h"

#include <QMargins>

class CMutaviDoc;
class CMutaviView;
class JournalController;

// The main frame: fixed over the whole screen with a title bar and system menu, no sizing, minimise
// or maximise, no toolbar or status bar; the caption is "Mutavi". The journal's commands are bound here too.
class CMainFrame : public MainFrame {
    Q_OBJECT
public:
    CMainFrame(CMutaviDoc& document, CMutaviView* view, RecentFileList& recentFiles);

    // Places the frame, decoration included, over the screen and shows it.
    void ShowFixed();
    static FrameSettings Settings();
    JournalController& journal() { return *m_journal; }
    // The meters follow the exact model or the course's: the view, the check item, the caption and the
    // setting that the next start reads.
    void SetExactModel(bool exact);

protected:
    // The window manager reports its decoration after the window is shown (and may change it): the
    // frame is placed again whenever the margins differ from those it was placed with.
    bool event(QEvent* event) override;

private:
    void PlaceOnScreen();

    CMutaviView* m_view;
    QMargins m_placedMargins{-1, -1, -1, -1};
    JournalController* m_journal; // a child of the frame
};
