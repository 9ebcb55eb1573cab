#pragma once

#include "MainFrame.h"

#include <QMargins>

class CMutaviView;

// The main frame: fixed over the whole screen with a title bar and system menu, no sizing, minimise
// or maximise, no toolbar or status bar; the caption is "Mutavi".
class CMainFrame : public MainFrame {
    Q_OBJECT
public:
    CMainFrame(Document& document, CMutaviView* view, RecentFileList& recentFiles);

    // Places the frame, decoration included, over the screen and shows it.
    void ShowFixed();
    static FrameSettings Settings();

protected:
    // The window manager reports its decoration after the window is shown (and may change it): the
    // frame is placed again whenever the margins differ from those it was placed with.
    bool event(QEvent* event) override;

private:
    void PlaceOnScreen();

    QMargins m_placedMargins{-1, -1, -1, -1};
};
