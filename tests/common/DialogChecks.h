// Properties that every dialog built from a template must have, checked on the built dialog: each
// control at its template's place in the dialog's units and inside the dialog, the template's
// arrangement kept (DialogRelations), no two shown controls over each other (a
// group box frames the controls it holds), every shown text whole inside its control and running into
// no other, the tab order the template order, and every edit, list, trackbar and radio button named
// for a screen reader.
#pragma once

class Dialog;

// Records a failure for each broken property of an initialised dialog (shown or not).
void ExpectSoundDialog(const Dialog& dialog);
