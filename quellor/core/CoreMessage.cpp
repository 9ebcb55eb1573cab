/*
 * Builds a message's text depth first: each argument is turned into text, then put into its
 * parent's pattern.
 */
#include "CoreMessage.h"

#include <utility>

CoreMessage::CoreMessage(const char* context, const char* pattern, std::vector<CoreMessage> arguments)
    : m_context(context), m_pattern(pattern), m_arguments(std::move(arguments)) {}

CoreMessage CoreMessage::Verbatim(std::string text) {
    CoreMessage message;
    message.m_pattern = std::move(text);
    return message;
}

std::string CoreMessage::Text() const {
    // Without a context the text is verbatim and skips substitution, so a '%' in a path survives.
    if (!m_context)
        return m_pattern;
    std::vector<std::string> texts;
    for (const CoreMessage& argument : m_arguments)
        texts.push_back(argument.Text());
    return Substitute(m_pattern, texts);
}

std::string CoreMessage::Substitute(const std::string& pattern, const std::vector<std::string>& texts) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A place without a matching text stays as written: "%3" with two texts is copied
        // literally. One digit is read, so "%10" means the first text followed by 0.
        const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                           pattern[i + 1] <= '9' && std::size_t(pattern[i + 1] - '1') < texts.size();
        if (place)
            text += texts[std::size_t(pattern[++i] - '1')];
        else
            text += pattern[i];
    }
    return text;
}
