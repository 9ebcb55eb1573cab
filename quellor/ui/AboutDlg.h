#pragma once

#include <Dialog.h>

// The About box (dialog 100): the application icon, the program's title with its version, one line
// about the work, and OK. No data exchange.
class CAboutDlg : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 100 };
    // Only OK (IDOK) is addressed; the icon and the texts are IDC_STATIC.

    explicit CAboutDlg(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();
};
