/*
 * Sends each message to the installed handler or, when there is none, to a modal Qt box. A log
 * installs itself as the handler and puts the previous one back when it ends, so nested logs must
 * end in the reverse order of their start.
 */
#include "MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

MessageBox::Handler& CurrentHandler() {
    static MessageBox::Handler handler;
    return handler;
}

} // namespace

void MessageBox::Show(QWidget* parent, const QString& text, Icon icon) {
    if (CurrentHandler()) {
        CurrentHandler()(text, icon);
        return;
    }
    const QString title = QCoreApplication::applicationName();
    switch (icon) {
    case Icon::Information:
        QMessageBox::information(parent, title, text);
        break;
    case Icon::Warning:
        QMessageBox::warning(parent, title, text);
        break;
    case Icon::Error:
        QMessageBox::critical(parent, title, text);
        break;
    }
}

MessageBox::Handler MessageBox::SetHandler(Handler handler) {
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

// The handler holds a pointer to this log. m_messages is declared before m_previous, so the list
// exists by the time the handler is installed.
MessageBoxLog::MessageBoxLog()
    : m_previous(
          MessageBox::SetHandler([this](const QString& text, MessageBox::Icon) { m_messages << text; })) {}

MessageBoxLog::~MessageBoxLog() {
    MessageBox::SetHandler(std::move(m_previous));
}
