// The rule for the words a screen shows in a language: in Russian no English word — Latin letters only
// as the symbols of quantities and meters (one capital letter and its index: X, U1, V2; the formulas'
// k, f, x, w, R) and the names in kLatinNames, never as a unit after a number; in English no Cyrillic letter
// at all. A picture's fixed texts (the same in every language) must pass both.
#pragma once

#include <QString>
#include <QStringList>

// Names written in Latin letters in every language: programs, file formats, keys, the dialogs' names.
extern const QStringList kLatinNames;

// The words of text that break the rule of language ("ru" or "en"); empty when it keeps it.
QStringList ForeignWords(const QString& text, const QString& language);
