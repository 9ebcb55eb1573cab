/*
 * Builds the text of a core message depth first: the arguments become finished texts before they
 * are put into the translated pattern.
 */
#include "CoreMessageText.h"

#include <QCoreApplication>

namespace {
std::string TranslatedText(const CoreMessage& message) {
    // No context marks verbatim text, which also ends the recursion.
    if (!message.Context())
        return message.Pattern();
    std::vector<std::string> texts;
    for (const CoreMessage& argument : message.Arguments())
        texts.push_back(TranslatedText(argument));
    const QString pattern = QCoreApplication::translate(message.Context(), message.Pattern().c_str());
    return CoreMessage::Substitute(pattern.toStdString(), texts);
}
} // namespace

QString CoreMessageText(const CoreMessage& message) {
    return QString::fromStdString(TranslatedText(message));
}
