#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Message boxes of the programs. Tests install a handler (see MessageBoxLog) so that no box blocks.
class MessageBox {
public:
    enum class Icon { Information, Warning, Error };
    using Handler = std::function<void(const QString& text, Icon icon)>;

    // Shows the text with an OK button under the application's name; returns when it is closed.
    static void Show(QWidget* parent, const QString& text, Icon icon = Icon::Warning);
    // Replaces the handler (an empty one restores the real boxes) and returns the previous one.
    static Handler SetHandler(Handler handler);
};

// While it lives, messages are recorded instead of shown.
class MessageBoxLog {
public:
    MessageBoxLog();
    ~MessageBoxLog();
    MessageBoxLog(const MessageBoxLog&) = delete;
    MessageBoxLog& operator=(const MessageBoxLog&) = delete;

    const QStringList& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

private:
    QStringList m_messages;
    MessageBox::Handler m_previous;
};
