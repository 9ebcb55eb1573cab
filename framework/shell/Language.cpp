/*
 * Chooses the language of the program's texts and keeps its translators installed. Apply runs
 * Choose, then Install, which records language and program in function-local statics; Current and
 * MessageText read them later. A command line value should pass Check first, because Choose
 * returns an override as it is.
 */
#include "Language.h"

#include "CoreMessageText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

const QStringList& Known() {
    static const QStringList languages = {QStringLiteral("ru"), QStringLiteral("en"), QStringLiteral("C")};
    return languages;
}

// The desktop's locale: Russian or English; any other (and the C locale) keeps the source texts.
QString FromLocale() {
    switch (QLocale::system().language()) {
    case QLocale::Russian:
        return QStringLiteral("ru");
    case QLocale::English:
        return QStringLiteral("en");
    default:
        return QStringLiteral("C");
    }
}

// The catalogues in use, until the next Install.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& InstalledLanguage() {
    static QString language = QStringLiteral("C");
    return language;
}

QString& InstalledProgram() {
    static QString program;
    return program;
}

void Load(const QString& name, const QString& directory) {
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that cannot be loaded is skipped without an error; its texts then stay in the
    // source language.
    if (!translator->load(name, directory))
        return;
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
}

} // namespace

QCommandLineOption Language::Option() {
    return {
        QStringLiteral("lang"),
        QCoreApplication::translate("Language", "The language of the texts: ru, en or C (the source texts)."),
        QStringLiteral("LANG")};
}

QString Language::Check(const QString& value) {
    // The comparison is exact, so "RU" is refused.
    if (Known().contains(value))
        return {};
    return QCoreApplication::translate("Language", "--lang wants ru, en or C, not '%1'").arg(value);
}

QString Language::Choose(const QString& override) {
    if (!override.isEmpty())
        return override;
    const QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"),
                             QCoreApplication::applicationName());
    const QString setting = settings.value(QStringLiteral("General/Language")).toString();
    // An unknown or missing setting falls through to the desktop's locale.
    if (Known().contains(setting))
        return setting;
    return FromLocale();
}

void Language::Install(const QString& language, const QString& program) {
    // The application holds plain pointers to the translators, so they are taken out of it before
    // clear() destroys them.
    for (const std::unique_ptr<QTranslator>& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    // Recorded before any loading, so Current reports the requested language even when no
    // catalogue is found.
    InstalledLanguage() = language;
    InstalledProgram() = program;
    if (language == QStringLiteral("C"))
        return;
    // Qt asks the translator installed last first, so the program's catalogue takes precedence
    // over the framework's, and that one over Qt's own.
    Load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Load(QStringLiteral("framework_") + language, QStringLiteral(":/i18n"));
    Load(program + QStringLiteral("_") + language, QStringLiteral(":/i18n"));
}

QString Language::Current() {
    return InstalledLanguage();
}

QString Language::Apply(const QString& program, const QString& override) {
    const QString language = Choose(override);
    Install(language, program);
    return language;
}

QString Language::MessageText(const CoreMessage& message) {
    if (InstalledLanguage() != QStringLiteral("C"))
        return CoreMessageText(message);
    // This translator is never installed in the application, so under "C" the other texts keep
    // their source language.
    static QTranslator english;
    static QString loaded;
    // The name is remembered only after a successful load: a failed load is tried again at the
    // next message, and a change of program loads the new catalogue.
    if (loaded != InstalledProgram() &&
        english.load(InstalledProgram() + QStringLiteral("_en"), QStringLiteral(":/i18n")))
        loaded = InstalledProgram();
    return CoreMessageText(message, english);
}
