#pragma once

#include "Dialog.h"

// The About box, dialog 100.
class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    static const DialogTemplate& Template100();
};
