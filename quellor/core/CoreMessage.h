#pragma once

#include <TranslatableText.h>

#include <string>
#include <vector>

// A message of the core that the user interface can show in the program's language: a pattern with
// places %1..%9, marked with LAB_TRANSLATE_NOOP under its context, and the arguments that fill them.
// An argument is a message too: a nested pattern, or a verbatim text (a number already formatted by
// the core's rules, a path, a system error). An empty message means "no problem".
class CoreMessage {
public:
    CoreMessage() = default;
    CoreMessage(const char* context, const char* pattern, std::vector<CoreMessage> arguments = {});
    static CoreMessage Verbatim(std::string text);

    bool Empty() const { return m_pattern.empty(); }
    const char* Context() const { return m_context; } // nullptr for a verbatim text
    const std::string& Pattern() const { return m_pattern; }
    const std::vector<CoreMessage>& Arguments() const { return m_arguments; }

    // The message in the source language: the arguments' texts put into the untranslated pattern.
    std::string Text() const;
    // One pass over pattern: %n becomes the n-th of texts; a text's own '%' is never read as a place.
    static std::string Substitute(const std::string& pattern, const std::vector<std::string>& texts);

private:
    const char* m_context = nullptr;
    std::string m_pattern;
    std::vector<CoreMessage> m_arguments;
};
