#pragma once

#include "MainFrame.h"

class CMutaviView;

// The main frame: fixed over the whole screen with a title bar and system menu, no sizing, minimise
// or maximise, no toolbar or status bar; the caption is "Mutavi".
class CMainFrame : public MainFrame {
    Q_OBJECT
public:
    CMainFrame(Document& document, CMutaviView* view, RecentFileList& recentFiles);

    // Places the frame at (0, 0) with the screen's size and shows it.
    void ShowFixed();
    static FrameSettings Settings();
};
