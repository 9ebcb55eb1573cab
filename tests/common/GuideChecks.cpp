/*
 * Extracts the names a guide marks in its HTML and looks each one up in the menus, the
 * accelerators and the translation catalogues. Guide names, menu texts and catalogue texts all
 * pass through Plain, so they meet in one normal form and can be compared with ==. GuideProblems
 * does the lookups and returns its findings as text; the caller supplies the catalogue texts,
 * which CatalogueTexts can collect.
 */
#include "GuideChecks.h"

#include "MenuChecks.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace {

// A menu text or a quoted one as compared: no '&' of a mnemonic, no shortcut, no outer spaces (the
// non-breaking ones of the HTML included).
QString Plain(QString text) {
    // The order matters: the shortcut goes first, then "&&" is parked as \x01 so that removing the
    // mnemonic marks does not take the literal ampersand too. "Save && E&xit\tCtrl+Q" becomes
    // "Save & Exit".
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text.replace(QChar(0xA0), QLatin1Char(' '));
    text = text.simplified();
    // A guide names a command without the ellipsis of its menu item ("Open" for "Open...").
    for (const QString& dots : {QStringLiteral("..."), QStringLiteral("…")})
        if (text.endsWith(dots))
            text.chop(dots.size());
    return text;
}

// The pattern needs one capture group, which holds the name. Names may run over a line break in
// the HTML, and entities and inner tags are resolved before Plain sees the text.
QStringList Marked(const QString& html, const QString& pattern) {
    QStringList found;
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(html))
        found << Plain(QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText());
    return found;
}

// title must already be in Plain's form, as only the popup's side is converted here. The first
// match wins, and the pointer is into menu, so it lasts only as long as that vector is unchanged.
const MenuPopup* PopupNamed(const std::vector<MenuPopup>& menu, const QString& title) {
    for (const MenuPopup& popup : menu)
        if (Plain(popup.title) == title)
            return &popup;
    return nullptr;
}

// An item with id 0 never matches, whatever its text. The result points into popup.
const MenuItem* ItemNamed(const MenuPopup& popup, const QString& text) {
    for (const MenuItem& item : popup.items)
        if (item.id != 0 && Plain(item.text) == text)
            return &item;
    return nullptr;
}

bool IsShortcut(const QString& key, const std::vector<MenuPopup>& menu,
                const std::vector<Accelerator>& accelerators) {
    const QKeySequence sequence(key, QKeySequence::PortableText);
    // Two empty sequences compare equal, so an empty key is turned away before any comparison.
    if (sequence.isEmpty())
        return false;
    for (const Accelerator& accelerator : accelerators)
        if (accelerator.keys == sequence)
            return true;
    // Parsed sequences are compared, not spellings, so the order of the modifiers does not matter.
    // "Save\tCtrl+S" offers "Ctrl+S", the part after the tab.
    for (const MenuPopup& popup : menu)
        for (const MenuItem& item : popup.items)
            if (item.text.contains(QLatin1Char('\t')) &&
                QKeySequence(item.text.section(QLatin1Char('\t'), 1), QKeySequence::PortableText) == sequence)
                return true;
    return false;
}

// "Alt+F, S": the popup whose mnemonic is F holds an item whose mnemonic is S.
bool IsMnemonicPath(const QString& key, const std::vector<MenuPopup>& menu) {
    static const QRegularExpression form(QStringLiteral("^Alt\\+(\\S), (\\S)$"));
    const QRegularExpressionMatch match = form.match(key);
    if (!match.hasMatch())
        return false;
    // Case is ignored on both sides: "Alt+F, S" gives f and s. A key such as "Alt+F4" does not fit
    // the form and has already returned false.
    const QChar popupKey = match.captured(1).at(0).toLower(), itemKey = match.captured(2).at(0).toLower();
    // The search goes on after a popup without the item, so two popups may share a mnemonic.
    for (const MenuPopup& popup : menu)
        if (Mnemonic(popup.title).toLower() == popupKey)
            for (const MenuItem& item : popup.items)
                if (item.id != 0 && Mnemonic(item.text).toLower() == itemKey)
                    return true;
    return false;
}

void AddCatalogue(QSet<QString>& texts, const QString& path, bool sources) {
    QFile file(path);
    // A catalogue that cannot be opened adds nothing; messages found only there then appear as "no
    // text" problems.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    const QString wanted = sources ? QStringLiteral("source") : QStringLiteral("translation");
    // atEnd() is also true after an XML error, so a malformed file ends the loop and the texts
    // read so far stay.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == wanted)
            texts.insert(Plain(xml.readElementText()));
}

} // namespace

GuideNames MarkedNames(const QString& html) {
    // The order follows the fields of GuideNames. The lazy (.*?) ends a name at the first closing
    // tag; a greedy one would swallow everything up to the last.
    return {Marked(html, QStringLiteral("<span class=\"menu\">(.*?)</span>")),
            Marked(html, QStringLiteral("<span class=\"item\">(.*?)</span>")),
            Marked(html, QStringLiteral("<span class=\"message\">(.*?)</span>")),
            Marked(html, QStringLiteral("<kbd>(.*?)</kbd>"))};
}

QSet<QString> CatalogueTexts(const QString& program, const QString& language) {
    // LAB_TEST_DATA must be a string literal, since it is joined to "/.." at compile time.
    const QString root = QStringLiteral(LAB_TEST_DATA "/..");
    QSet<QString> texts;
    if (language == QStringLiteral("C")) { // no catalogue: the source texts
        AddCatalogue(texts, root + "/" + program + "/translations/" + program + "_ru.ts", true);
        AddCatalogue(texts, root + "/framework/translations/framework_ru.ts", true);
        return texts;
    }
    AddCatalogue(texts, root + "/" + program + "/translations/" + program + "_" + language + ".ts", false);
    // The same framework_ru.ts serves two languages: its source elements for "en", its translation
    // elements for "ru".
    if (language == QStringLiteral("en"))
        AddCatalogue(texts, root + "/framework/translations/framework_ru.ts", true);
    else
        AddCatalogue(texts, root + "/framework/translations/framework_" + language + ".ts", false);
    return texts;
}

// Problems come in the order paths, items, messages, keys, and a name quoted twice is reported
// twice. served is asked only about items that were found.
QStringList GuideProblems(const QString& html, const std::vector<MenuPopup>& menu,
                          const std::vector<Accelerator>& accelerators, const QSet<QString>& texts,
                          const std::function<bool(int)>& served) {
    const GuideNames names = MarkedNames(html);
    QStringList problems;
    for (const QString& path : names.menuPaths) {
        // The separator has ordinary blanks, which fits because Plain has replaced non-breaking
        // ones. split() returns at least one part, so first() is valid even for an empty name.
        const QStringList parts = path.split(QStringLiteral(" → "));
        const MenuPopup* popup = PopupNamed(menu, parts.first());
        const MenuItem* item = popup && parts.size() == 2 ? ItemNamed(*popup, parts[1]) : nullptr;
        // A null item means two things: "File" alone has one part and is fine if the popup exists,
        // while "File → Open" with a null item is a missing one.
        if (!popup || parts.size() > 2 || (parts.size() == 2 && !item))
            problems << "no menu path " + path;
        else if (item && !served(item->id))
            problems << "no handler for " + path;
    }
    for (const QString& text : names.items) {
        // The first popup holding the text decides, and only that item's handler is checked.
        const MenuItem* found = nullptr;
        for (const MenuPopup& popup : menu)
            if (!found)
                found = ItemNamed(popup, text);
        if (!found)
            problems << "no menu item " + text;
        else if (!served(found->id))
            problems << "no handler for " + text;
    }
    for (const QString& text : names.messages)
        if (!texts.contains(text))
            problems << "no text " + text;
    for (const QString& key : names.keys)
        if (!IsShortcut(key, menu, accelerators) && !IsMnemonicPath(key, menu))
            problems << "no shortcut " + key;
    return problems;
}
