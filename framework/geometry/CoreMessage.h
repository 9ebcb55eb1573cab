#pragma once

#include "TranslatableText.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A message of a core (a refusal, a legend's text) that the user interface shows in the program's
// language: a pattern with places %1..%9, marked with LAB_TRANSLATE_NOOP under its context, and the
// arguments that fill them. An argument is a message too: a nested pattern, or a verbatim text (a number
// already formatted by the core's rules, a path, a system error). An empty message means "no problem".
// Text() is the message in the source language (the command line's); CoreMessageText (framework/shell)
// translates it.
class CoreMessage {
public:
    CoreMessage() = default;
    CoreMessage(const char* context, const char* pattern, std::vector<CoreMessage> arguments = {})
        : m_context(context), m_pattern(pattern), m_arguments(std::move(arguments)) {}
    static CoreMessage Verbatim(std::string text) {
        CoreMessage message;
        message.m_pattern = std::move(text);
        return message;
    }

    bool Empty() const { return m_pattern.empty(); }
    const char* Context() const { return m_context; } // nullptr for a verbatim text
    const std::string& Pattern() const { return m_pattern; }
    const std::vector<CoreMessage>& Arguments() const { return m_arguments; }

    // The message in the source language: the arguments' texts put into the untranslated pattern.
    std::string Text() const {
        if (!m_context)
            return m_pattern;
        std::vector<std::string> texts;
        for (const CoreMessage& argument : m_arguments)
            texts.push_back(argument.Text());
        return Substitute(m_pattern, texts);
    }

    // One pass over pattern: %n becomes the n-th of texts; a text's own '%' is never read as a place.
    static std::string Substitute(const std::string& pattern, const std::vector<std::string>& texts) {
        std::string text;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                               pattern[i + 1] <= '9' && std::size_t(pattern[i + 1] - '1') < texts.size();
            if (place)
                text += texts[std::size_t(pattern[++i] - '1')];
            else
                text += pattern[i];
        }
        return text;
    }

private:
    const char* m_context = nullptr;
    std::string m_pattern;
    std::vector<CoreMessage> m_arguments;
};
