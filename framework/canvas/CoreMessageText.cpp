/*
 * Turns a CoreMessage tree into a QString, translating depth first: the arguments are finished
 * before they are substituted into their translated pattern. The two public functions differ only
 * in the lookup they pass in.
 */
#include "CoreMessageText.h"

#include <QCoreApplication>
#include <QTranslator>

#include <functional>

namespace {
// Each pattern as lookup gives it, the verbatim arguments as they are.
std::string TranslatedText(const CoreMessage& message,
                           const std::function<QString(const char* context, const char* pattern)>& lookup) {
    // A null context marks verbatim text, which also ends the recursion.
    if (!message.Context())
        return message.Pattern();
    std::vector<std::string> texts;
    for (const CoreMessage& argument : message.Arguments())
        texts.push_back(TranslatedText(argument, lookup));
    return CoreMessage::Substitute(lookup(message.Context(), message.Pattern().c_str()).toStdString(), texts);
}
} // namespace

QString CoreMessageText(const CoreMessage& message) {
    return QString::fromStdString(TranslatedText(message, [](const char* context, const char* pattern) {
        return QCoreApplication::translate(context, pattern);
    }));
}

QString CoreMessageText(const CoreMessage& message, const QTranslator& catalogue) {
    return QString::fromStdString(
        TranslatedText(message, [&catalogue](const char* context, const char* pattern) {
            const QString translated = catalogue.translate(context, pattern);
            // QTranslator gives an empty string for a pattern it lacks, whereas
            // QCoreApplication::translate above already falls back to the source text.
            return translated.isEmpty() ? QString::fromUtf8(pattern) : translated;
        }));
}
