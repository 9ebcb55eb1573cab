/*
 * Files each menu text under its lower-cased mnemonic, so a missing letter or a second use of one
 * shows up as a test failure. The bar's titles share one set and each popup gets a fresh one, so a
 * letter may recur in different popups. Failures are recorded without stopping the walk.
 */
#include "MenuChecks.h"

#include "StandardCommands.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Each text of one menu by its mnemonic; a text without one, or a second text of a mnemonic, fails.
class MnemonicSet {
public:
    explicit MnemonicSet(std::string menu) : m_menu(std::move(menu)) {}
    void Add(const QString& text) {
        const QChar mnemonic = Mnemonic(text);
        if (mnemonic.isNull()) {
            ADD_FAILURE() << m_menu << ": no mnemonic in \"" << text.toStdString() << "\"";
            return;
        }
        // On a clash emplace keeps the first text, so a third one is reported against that first
        // too.
        const auto [at, added] = m_texts.emplace(mnemonic.toLower(), text);
        if (!added)
            ADD_FAILURE() << m_menu << ": \"" << text.toStdString() << "\" and \"" << at->second.toStdString()
                          << "\" share the mnemonic " << QString(mnemonic).toStdString();
    }

private:
    std::string m_menu;
    std::map<QChar, QString> m_texts;
};

} // namespace

QChar Mnemonic(const QString& text) {
    const QString caption = text.section(QLatin1Char('\t'), 0, 0);
    // "A&&&B" skips the pair and gives 'B'; a lone ampersand at the end has nothing after it and
    // gives null.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1];
        ++i; // "&&": an ampersand shown as it is
    }
    return {};
}

void ExpectUniqueMnemonics(const std::vector<MenuPopup>& menu, const char* what) {
    MnemonicSet titles(std::string(what) + " menu bar");
    for (const MenuPopup& popup : menu) {
        titles.Add(popup.title);
        MnemonicSet items(std::string(what) + " menu " + popup.title.toStdString());
        for (const MenuItem& item : popup.items)
            if (item.id != 0 && item.id != StandardCommand::FileMruFirst)
                items.Add(item.text);
    }
}
