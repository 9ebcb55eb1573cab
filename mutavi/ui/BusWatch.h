#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches the bus connection of a server that otherwise only waits for calls: when the bus closes the
// connection (its daemon ended) or leaves a ping unanswered for the answer time, lost() tells why.
class QDBusError;

class BusWatch : public QObject {
    Q_OBJECT
public:
    BusWatch(const QDBusConnection& bus, int answerMilliseconds, QObject* parent = nullptr);

signals:
    void lost(const QString& reason);

private:
    void Check();
    QString Reason(const QDBusError& error) const;

    QDBusConnection m_bus;
    QTimer m_timer;
    int m_answerMilliseconds;
    bool m_pinging = false;
    bool m_lost = false;
};
