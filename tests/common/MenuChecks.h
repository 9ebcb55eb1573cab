// Keyboard reach of a menu bar built from command tables: every popup title and every item carries a
// mnemonic, and no two in the same menu share one (letters compared without case).
#pragma once

#include "CommandResources.h"

#include <QChar>
#include <QString>

#include <vector>

// The mnemonic of a menu text ("Sa&ve\tCtrl+S" gives 'v', "&&" is a plain ampersand), or a null QChar.
QChar Mnemonic(const QString& text);

// Records a failure for each popup title or item (separators and the recent-file place excepted)
// without a mnemonic or sharing it with another of its menu; what names the menu in the messages.
void ExpectUniqueMnemonics(const std::vector<MenuPopup>& menu, const char* what);
