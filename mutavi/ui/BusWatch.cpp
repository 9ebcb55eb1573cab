#include "BusWatch.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>

BusWatch::BusWatch(const QDBusConnection& bus, int answerMilliseconds, QObject* parent)
    : QObject(parent), m_bus(bus), m_answerMilliseconds(answerMilliseconds) {
    // A ping at most every third of the answer time, so a silent bus is noticed within about
    // kUnansweredPings · 4/3 of it.
    m_timer.setInterval(answerMilliseconds / 3);
    connect(&m_timer, &QTimer::timeout, this, &BusWatch::Check);
    m_timer.start();
}

void BusWatch::Check() {
    if (m_lost)
        return;
    if (!m_bus.isConnected()) {
        m_lost = true;
        emit lost(Reason({}));
        return;
    }
    if (m_pinging)
        return;
    m_pinging = true;
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ping, m_answerMilliseconds), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        m_pinging = false;
        if (!call->isError()) {
            m_unanswered = 0;
            return;
        }
        // One ping late is a busy moment (a large message ahead of its answer); two in a row, a lost bus.
        const QDBusError::ErrorType type = call->error().type();
        if (m_lost || (m_bus.isConnected() && (type == QDBusError::NoReply || type == QDBusError::Timeout) &&
                       ++m_unanswered < kUnansweredPings))
            return;
        m_lost = true;
        emit lost(Reason(call->error()));
    });
}

QString BusWatch::Reason(const QDBusError& error) const {
    if (!m_bus.isConnected())
        return tr("the session bus closed the connection");
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
        return tr("the session bus does not answer within %1 s").arg(m_answerMilliseconds / 1000.0);
    return tr("the session bus fails to answer a ping: %1").arg(error.message());
}
