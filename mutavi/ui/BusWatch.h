#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches the bus connection of a server that otherwise only waits for calls: when the bus closes the
// connection (its daemon ended) or leaves kUnansweredPings pings in a row unanswered for the answer
// time each, lost() tells why. A single late answer is a busy moment, not a lost bus.
class QDBusError;

class BusWatch : public QObject {
    Q_OBJECT
public:
    BusWatch(const QDBusConnection& bus, int answerMilliseconds, QObject* parent = nullptr);

    static constexpr int kUnansweredPings = 2;

signals:
    void lost(const QString& reason);

private:
    void Check();
    QString Reason(const QDBusError& error) const;

    QDBusConnection m_bus;
    QTimer m_timer;
    int m_answerMilliseconds;
    bool m_pinging = false;
    int m_unanswered = 0; // pings in a row left without an answer
    bool m_lost = false;
};
