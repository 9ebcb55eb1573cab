#include "DisplayCheck.h"

#include <QCoreApplication>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const char* Value(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Whether a server listens on a Unix socket at that address; a leading '\0' names an abstract socket.
// The connection is not waited for: a server whose queue of connections is full still counts.
bool Connects(const std::string& address) {
    sockaddr_un peer{};
    if (address.size() >= sizeof(peer.sun_path))
        return false;
    peer.sun_family = AF_UNIX;
    std::memcpy(peer.sun_path, address.data(), address.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + address.size());
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&peer), length) == 0 ||
                           errno == EAGAIN || errno == EINPROGRESS;
    close(fd);
    return connected;
}

// The display number of a local X display name (":N", ":N.S", "unix:N"), or "" for any other form
// (a remote host, a socket path), which is left to the platform plugin.
std::string LocalDisplayNumber(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return {};
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix")
        return {};
    std::size_t end = colon + 1;
    while (end < display.size() && std::isdigit(static_cast<unsigned char>(display[end])))
        ++end;
    if (end == colon + 1 || (end < display.size() && display[end] != '.'))
        return {};
    return display.substr(colon + 1, end - colon - 1);
}

// A text of this file (marked with QT_TRANSLATE_NOOP for lupdate) in the language of the application
// object's catalogues, the source text before there is one.
QString Tr(const char* text) {
    return QCoreApplication::translate("DisplayCheck", text);
}

QString Unreachable() {
    return Tr(QT_TRANSLATE_NOOP("DisplayCheck", "the window system cannot be reached"));
}

// Why a platform plugin that was chosen could not start, for the one line of a failed start.
QString StartFailure() {
    const char* platform = Value("QT_QPA_PLATFORM");
    if (platform && std::strncmp(platform, "xcb", 3) != 0)
        return Tr(QT_TRANSLATE_NOOP("DisplayCheck", "the Qt platform plugin \"%1\" cannot be started"))
            .arg(QString::fromLocal8Bit(platform));
    if (const char* display = Value("DISPLAY"); display && !Value("WAYLAND_DISPLAY"))
        return Tr(QT_TRANSLATE_NOOP("DisplayCheck", "no X server answers on DISPLAY %1"))
            .arg(QString::fromLocal8Bit(display));
    if (const char* wayland = Value("WAYLAND_DISPLAY"))
        return Tr(QT_TRANSLATE_NOOP("DisplayCheck", "no Wayland compositor answers on WAYLAND_DISPLAY %1"))
            .arg(QString::fromLocal8Bit(wayland));
    return Unreachable();
}

// The one line that says no window can be shown.
std::string NoDisplayLine(const char* program, const QString& reason, const QString& headlessOptions) {
    return Tr(QT_TRANSLATE_NOOP("DisplayCheck", "%1: no display (%2); for use without a window try %3"))
               .arg(QString::fromLocal8Bit(program), reason, headlessOptions)
               .toStdString() +
           '\n';
}

// The start being guarded: what to print on a failure, and the messages held until it is known.
struct GuardedStart {
    std::string failure; // the line of a failed start, made when the guard begins
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, std::pair<std::string, QString>>> held;
};
GuardedStart g_start;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(g_start.failure.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(2);
    }
    g_start.held.push_back({type, {context.category ? context.category : "", message}});
}

} // namespace

QString DisplayCheck::Problem() {
    const char* display = Value("DISPLAY");
    const char* platform = Value("QT_QPA_PLATFORM");
    const bool wayland = Value("WAYLAND_DISPLAY") != nullptr;
    if (!display && !wayland && !platform)
        return Tr(
            QT_TRANSLATE_NOOP("DisplayCheck", "DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset"));
    const bool x11 = !wayland && (!platform || std::strncmp(platform, "xcb", 3) == 0);
    if (!x11)
        return {};
    if (!display)
        return Tr(QT_TRANSLATE_NOOP("DisplayCheck", "QT_QPA_PLATFORM chooses X11 but DISPLAY is unset"));
    const std::string number = LocalDisplayNumber(display);
    if (number.empty())
        return {};
    const std::string socketPath = "/tmp/.X11-unix/X" + number;
    if (Connects(std::string(1, '\0') + socketPath) || Connects(socketPath))
        return {};
    return Tr(QT_TRANSLATE_NOOP("DisplayCheck", "no X server answers on DISPLAY %1"))
        .arg(QString::fromLocal8Bit(display));
}

bool DisplayCheck::HasDisplay() {
    return Problem().isEmpty();
}

int DisplayCheck::ReportNoDisplay(const char* program, const QString& headlessOptions) {
    const QString reason = Problem();
    std::fputs(NoDisplayLine(program, reason.isEmpty() ? Unreachable() : reason, headlessOptions).c_str(),
               stderr);
    return 2;
}

void DisplayCheck::GuardPlatformStart(const char* program, const QString& headlessOptions) {
    g_start.failure = NoDisplayLine(program, StartFailure(), headlessOptions);
    g_start.held.clear();
    g_start.previous = qInstallMessageHandler(HoldOrFail);
}

void DisplayCheck::PlatformStarted() {
    qInstallMessageHandler(g_start.previous);
    for (const auto& [type, message] : std::exchange(g_start.held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.first.c_str());
        g_start.previous(type, context, message.second);
    }
}
