#pragma once

#include "Canvas.h"

#include <QImage>
#include <QKeySequence>
#include <QString>

#include <vector>

// Tables from which the main frame builds its menu bar, accelerators and toolbar.

// One menu item: a command identifier and its text ("&Open...\tCtrl+O": '&' marks the mnemonic, the
// part after the tab is shown as the shortcut). Identifier 0 is a separator; StandardCommand::FileMruFirst
// is where the recent-file list goes.
struct MenuItem {
    int id = 0;
    QString text;
};

struct MenuPopup {
    QString title;
    std::vector<MenuItem> items;
};

struct Accelerator {
    QKeySequence keys;
    int id = 0;
};

// A toolbar of image buttons cut from one bitmap strip, left to right. The title names the toolbar
// (its entry in the frame's context menu); each caption names its button for a screen reader, as the
// picture shows it.
struct ToolbarLayout {
    QImage bitmap;
    Size button;          // px
    std::vector<int> ids; // command identifier of each button
    QString title;
    std::vector<QString> captions;
};

// The accelerators of the standard commands that both programs have: New, Open and Save; Undo (Ctrl+Z,
// Alt+Backspace); Cut, Copy and Paste with their Shift+Delete, Ctrl+Insert and Shift+Insert forms; the
// pane keys F6 and Shift+F6.
std::vector<Accelerator> StandardAccelerators();
