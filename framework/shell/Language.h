#pragma once

#include <QCommandLineOption>
#include <QString>

class CoreMessage;

// The language of the texts a program shows: "ru", "en" or "C". In "C" (and any language without
// catalogues) no translator is installed and every text stays its source text: Quellor's and the quiz's
// Russian, the framework's and Mutavi's English.
class Language {
public:
    // "--lang ru|en|C": overrides the setting and the desktop's locale.
    static QCommandLineOption Option();
    // The usage error of a "--lang" value, or an empty text.
    static QString Check(const QString& value);
    // The chosen language: the given override if not empty, else the setting General/Language of the
    // program's settings (the organisation "Local AppWizard-Generated Applications", the application's
    // name), else the desktop's locale.
    static QString Choose(const QString& override = {});
    // Installs Qt's own, the framework's and the program's catalogues of language ("quellor", "mutavi":
    // the catalogues :/i18n/PROGRAM_LANG.qm) in place of those of an earlier call; "C" leaves none.
    // Texts made before keep their language. Needs the application object.
    static void Install(const QString& language, const QString& program);
    // The language of the last Install ("C" before any): what the program's guide is chosen by.
    static QString Current();
    // Chooses (with override) and installs in one step; returns the language chosen.
    static QString Apply(const QString& program, const QString& override = {});

    // The messages of the command line read in one language: Russian where the texts are Russian, English
    // for every other choice (C keeps the source texts, which are Quellor's Russian and the framework's
    // English). A core's message in that language: under C looked up in the program's English catalogue.
    static QString MessageText(const CoreMessage& message);
};
