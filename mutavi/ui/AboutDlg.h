#pragma once

#include "Dialog.h"

// The About box, dialog 100. No data exchange.
class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    enum { IDD = 100 };
    // Only OK (IDOK) is addressed; the icon and the texts are IDC_STATIC.

    explicit CAboutDlg(QWidget* parent = nullptr);
    static const DialogTemplate& Resource();
};
