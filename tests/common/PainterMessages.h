#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Qt's warnings about painters ("QPainter::restore: Unbalanced save/restore", "QPainter::end: Painter
// ended with 1 saved states") received during the capture's life; other messages go on as before.
class PainterMessages {
public:
    PainterMessages() {
        Received().clear();
        Previous() = qInstallMessageHandler(Receive);
    }
    ~PainterMessages() { qInstallMessageHandler(Previous()); }
    PainterMessages(const PainterMessages&) = delete;
    PainterMessages& operator=(const PainterMessages&) = delete;

    static QStringList& Received() {
        static QStringList received;
        return received;
    }

private:
    static void Receive(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains("QPainter"))
            Received() << message;
        else if (Previous())
            Previous()(type, context, message);
    }
    static QtMessageHandler& Previous() {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
};
