/*
 * Keeps one handler for each command identifier and runs it on request. Empty handlers are refused
 * at binding, so Execute can call what it finds without testing it.
 */
#include "CommandTable.h"

#include <stdexcept>
#include <string>

void CommandTable::Bind(int id, Handler handler) {
    if (!handler)
        throw std::logic_error("empty handler for command " + std::to_string(id));
    if (!m_handlers.emplace(id, std::move(handler)).second)
        throw std::logic_error("command " + std::to_string(id) + " has a handler already");
}

bool CommandTable::Execute(int id) const {
    auto found = m_handlers.find(id);
    if (found == m_handlers.end())
        return false;
    found->second();
    return true;
}
