#pragma once

#include <functional>
#include <map>

// Command identifier -> its one handler. Binding an identifier twice is a programming error and
// throws std::logic_error.
class CommandTable {
public:
    using Handler = std::function<void()>;

    void Bind(int id, Handler handler);
    bool Has(int id) const { return m_handlers.count(id) != 0; }
    // Runs the handler; false when the identifier has none.
    bool Execute(int id) const;

private:
    std::map<int, Handler> m_handlers;
};
