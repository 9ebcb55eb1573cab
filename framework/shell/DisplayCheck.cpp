#include "DisplayCheck.h"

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

// Why a platform plugin that was chosen could not start, for the one line of a failed start.
std::string StartFailure() {
    const char* platform = Value("QT_QPA_PLATFORM");
    if (platform && std::strncmp(platform, "xcb", 3) != 0)
        return "the Qt platform plugin \"" + std::string(platform) + "\" cannot be started";
    if (const char* display = Value("DISPLAY"); display && !Value("WAYLAND_DISPLAY"))
        return "no X server answers on DISPLAY " + std::string(display);
    if (const char* wayland = Value("WAYLAND_DISPLAY"))
        return "no Wayland compositor answers on WAYLAND_DISPLAY " + std::string(wayland);
    return "the window system cannot be reached";
}

// The start being guarded: what to print on a failure, and the messages held until it is known.
struct GuardedStart {
    const char* program = nullptr;
    const char* headlessOptions = nullptr;
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, std::pair<std::string, QString>>> held;
};
GuardedStart g_start;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: no display (%s); for use without a window try %s\n", g_start.program,
                     StartFailure().c_str(), g_start.headlessOptions);
        std::fflush(stderr);
        std::_Exit(2);
    }
    g_start.held.push_back({type, {context.category ? context.category : "", message}});
}

} // namespace

std::string DisplayCheck::Problem() {
    const char* display = Value("DISPLAY");
    const char* platform = Value("QT_QPA_PLATFORM");
    const bool wayland = Value("WAYLAND_DISPLAY") != nullptr;
    if (!display && !wayland && !platform)
        return "DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset";
    const bool x11 = !wayland && (!platform || std::strncmp(platform, "xcb", 3) == 0);
    if (!x11)
        return {};
    if (!display)
        return "QT_QPA_PLATFORM chooses X11 but DISPLAY is unset";
    const std::string number = LocalDisplayNumber(display);
    if (number.empty())
        return {};
    const std::string socketPath = "/tmp/.X11-unix/X" + number;
    if (Connects(std::string(1, '\0') + socketPath) || Connects(socketPath))
        return {};
    return "no X server answers on DISPLAY " + std::string(display);
}

bool DisplayCheck::HasDisplay() {
    return Problem().empty();
}

int DisplayCheck::ReportNoDisplay(const char* program, const char* headlessOptions) {
    std::string reason = Problem();
    if (reason.empty())
        reason = "the window system cannot be reached";
    std::fprintf(stderr, "%s: no display (%s); for use without a window try %s\n", program, reason.c_str(),
                 headlessOptions);
    return 2;
}

void DisplayCheck::GuardPlatformStart(const char* program, const char* headlessOptions) {
    g_start.program = program;
    g_start.headlessOptions = headlessOptions;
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
