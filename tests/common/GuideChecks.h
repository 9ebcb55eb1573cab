// What a guide (F1) names, checked against what the program has in a language. The guide marks each
// name it quotes:
//   <span class="menu">Popup → Item</span>  a menu path (a popup alone, or a popup and one of its items)
//   <span class="item">Item</span>          an item of some popup (the table of commands)
//   <span class="message">Text</span>       a text the program shows (a message, a button, a caption):
//                                           one of the catalogue's texts of that language
//   <kbd>Ctrl+S</kbd>                       a shortcut of the accelerator table or of a menu item, or
//                                           "Alt+P, I": the mnemonics of a popup and of one of its items
// Texts compare without the mnemonics' '&', the shortcut after a tab, the spaces around and a closing
// ellipsis.
#pragma once

#include "CommandResources.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct GuideNames {
    QStringList menuPaths, items, messages, keys;
};

// The marked names of a guide's HTML.
GuideNames MarkedNames(const QString& html);

// The texts of the catalogues (the *.ts files) a program shows in a language: the translations of
// PROGRAM_LANGUAGE.ts and of the framework's catalogue of that language, or the framework's source
// texts for English (its source language); for "C" the source texts of both.
QSet<QString> CatalogueTexts(const QString& program, const QString& language);

// One line per marked name the program does not have; empty when the guide names only what exists. A
// named menu item must also be served: served(id) says whether its command has a handler.
QStringList GuideProblems(const QString& html, const std::vector<MenuPopup>& menu,
                          const std::vector<Accelerator>& accelerators, const QSet<QString>& texts,
                          const std::function<bool(int)>& served);
