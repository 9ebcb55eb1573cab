// The arrangement of a template kept on the screen as shown, checked on placed rectangles: each item
// inside every frame that holds it in the template and apart from every one that does not, its order
// against every other item along rows and columns (before, after or beside, as in the template: a label
// in front of or over its field stays so), nothing over anything the template keeps apart, all inside
// the window, every rectangle where one horizontal and one vertical factor put it, every text whole.
// Entry points: ExpectArrangementKept for any window whose items have template rectangles (a gallery of
// screens), ExpectDialogAsShown for a built dialog.
#pragma once

#include <QRect>
#include <QString>

#include <vector>

class Dialog;

struct PlacedItem {
    QString name;
    QRect planned;      // in the template's units
    QRect shown;        // in the window's pixels
    bool frame = false; // a group box: holds the items inside it
    bool sized = true;  // false: keeps a size of its own (an icon), only its place follows the factor
};

// Records a failure for each relation of the plan that the shown rectangles break, in a window of
// planned size (units) shown at size (pixels).
void ExpectArrangementKept(const std::vector<PlacedItem>& items, QSize planned, QSize shown);

// The dialog as shown now (after its data exchange): its template's arrangement kept, every shown text
// whole in its control (a static's, a button's, a radio button's and a group's text, an edit's value in
// the edit's text room), no painted picture under a control, and the dialog inside its screen's room.
void ExpectDialogAsShown(const Dialog& dialog);
