#pragma once

#include <QDialog>

// The About box (dialog 100): the application icon, the program's title with its version, one line
// about the work, and OK. Laid out in dialog units of an 8-point sans serif font.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static constexpr int kDialogId = 100;
};
