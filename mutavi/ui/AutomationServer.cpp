#include "AutomationServer.h"

#include "MutaviDoc.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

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

int Fail(const QString& text) {
    std::fprintf(stderr, "mutavi: %s\n", qPrintable(text));
    return 1;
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
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Fail(QStringLiteral("no D-Bus session bus for the automation start (%1)")
                        .arg(bus.lastError().message()));

    // SIGTERM and SIGINT end the loop through a socket pair, outside the signal handler.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSocket) != 0)
        return Fail(QStringLiteral("cannot prepare for termination signals: %1").arg(std::strerror(errno)));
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
    if (!bus.registerObject(kObjectPath, &automationObject, QDBusConnection::ExportAllContents))
        return Fail(QStringLiteral("cannot register the object %1").arg(kObjectPath));
    if (!bus.registerService(kServiceName))
        return Fail(QStringLiteral("cannot take the name %1 on the session bus: %2")
                        .arg(kServiceName, bus.lastError().message()));

    const int status = app.exec();
    bus.unregisterService(kServiceName);
    bus.unregisterObject(kObjectPath);
    ::close(g_signalSocket[0]);
    ::close(g_signalSocket[1]);
    return status;
}
