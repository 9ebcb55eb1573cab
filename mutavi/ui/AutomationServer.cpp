#include "AutomationServer.h"

#include "BusWatch.h"
#include "MutaviDoc.h"

#include "Language.h"
#include "SystemError.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusReply>
#include <QSocketNotifier>

#include <dbus/dbus.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// How long the bus may take to answer: the connection's handshake, a call, a ping.
constexpr int kAnswerMilliseconds = 3000;
// The largest message read: D-Bus's own maximum, 128 MiB, which the daemon enforces on every sender
// (a longer message ends the sender's connection, never this server's). libdbus may hold two of them
// before it stops reading.
constexpr long kMessageLimit = DBUS_MAXIMUM_MESSAGE_LENGTH;
constexpr long kReceivedLimit = 2 * kMessageLimit;

int g_signalSocket[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[0], &byte, 1);
}

bool IsSwitch(const char* argument) {
    if (argument[0] != '-' && argument[0] != '/')
        return false;
    return strcasecmp(argument + 1, "embedding") == 0 || strcasecmp(argument + 1, "automation") == 0;
}

// The server's messages, in the program's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AutomationServer)
};

int Fail(const QString& text) {
    std::fprintf(stderr, "mutavi: %s\n", qPrintable(text));
    return 1;
}

// The session bus connection. The handshake waits without a limit on a bus socket that accepts but
// never answers, so a watchdog ends the program when it takes longer than the answer time.
QDBusConnection ConnectToSessionBus() {
    std::mutex mutex;
    std::condition_variable connected;
    bool done = false;
    const std::string late = Text::tr("the D-Bus session bus does not answer within %1 s")
                                 .arg(kAnswerMilliseconds / 1000)
                                 .toStdString();
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (connected.wait_for(lock, std::chrono::milliseconds(kAnswerMilliseconds), [&] { return done; }))
            return;
        std::fprintf(stderr, "mutavi: %s\n", late.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    connected.notify_one();
    watchdog.join();
    return bus;
}

// What the server reads from the bus: messages up to kMessageLimit, each answered (a call of anything
// but the introspection is refused as unknown). libdbus stops reading (turns its read watch off) while
// the messages it holds exceed the received-size limit and turns it on again from the thread that frees
// them, which Qt's socket notifier, living in the bus thread, refuses: the connection would stay deaf
// for good and the bus seem lost. With room for two of the largest messages, reading never stops.
void BoundReads(QDBusConnection& bus) {
    auto* connection = static_cast<DBusConnection*>(bus.internalPointer());
    if (!connection)
        return;
    dbus_connection_set_max_message_size(connection, kMessageLimit);
    dbus_connection_set_max_received_size(connection, kReceivedLimit);
}

// Asks for the well-known name; while another instance holds it, this one waits in the bus's queue and
// gets the name when that instance ends. An empty text when the name is held or queued for.
QString TakeName(QDBusConnection& bus) {
    const QString name = AutomationServer::kServiceName;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        name, QDBusConnectionInterface::QueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        const QDBusError error = reply.error();
        return Text::tr("cannot take the name %1 on the session bus: %2")
            .arg(name, error.message().isEmpty() ? QDBusError::errorString(error.type()) : error.message());
    }
    if (reply.value() == QDBusConnectionInterface::ServiceNotRegistered)
        return Text::tr("the session bus refused the name %1").arg(name);
    if (reply.value() == QDBusConnectionInterface::ServiceQueued)
        std::fprintf(
            stderr, "mutavi: %s\n",
            qPrintable(Text::tr("%1 is held by another instance; %2 is served on %3 until it is free")
                           .arg(name, AutomationServer::kObjectPath, bus.baseService())));
    return {};
}

} // namespace

bool AutomationServer::IsAutomationStart(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (IsSwitch(argv[i]))
            return true;
    return false;
}

int AutomationServer::Run(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Mutavi");
    Language::Apply("mutavi"); // its messages as the command line's: the setting, else the locale
    QDBusConnection bus = ConnectToSessionBus();
    if (!bus.isConnected())
        return Fail(
            Text::tr("no D-Bus session bus for the automation start (%1)").arg(bus.lastError().message()));
    bus.interface()->setTimeout(kAnswerMilliseconds);
    BoundReads(bus);

    // SIGTERM and SIGINT end the loop through a socket pair, outside the signal handler.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSocket) != 0) {
        const int error = errno;
        return Fail(Text::tr("cannot prepare for termination signals: %1")
                        .arg(Language::MessageText(SystemError::Message(error))));
    }
    QSocketNotifier notifier(g_signalSocket[1], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(g_signalSocket[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    CMutaviDoc document;
    document.OnNewDocument();
    CMutaviAutomationDocument automationObject;
    // Scriptable slots and signals only, and the object has none: QObject's own objectName property, slots
    // and signals stay off the bus, which sees the empty interface of the introspection data.
    const QDBusConnection::RegisterOptions exports =
        QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals;
    if (!bus.registerObject(kObjectPath, &automationObject, exports))
        return Fail(Text::tr("cannot register the object %1").arg(kObjectPath));
    if (const QString problem = TakeName(bus); !problem.isEmpty())
        return Fail(problem);

    BusWatch watch(bus, kAnswerMilliseconds);
    bool lost = false;
    QObject::connect(&watch, &BusWatch::lost, &app, [&lost](const QString& reason) {
        std::fprintf(stderr, "mutavi: %s\n", qPrintable(reason));
        lost = true;
        QCoreApplication::exit(1);
    });
    const int status = app.exec();
    if (!lost) {
        bus.unregisterService(kServiceName);
        bus.unregisterObject(kObjectPath);
    }
    ::close(g_signalSocket[0]);
    ::close(g_signalSocket[1]);
    return status;
}
