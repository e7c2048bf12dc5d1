#include "display_probe.h"

#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace calc::app {
namespace {

bool XDisplayOpens(const std::string& name) {
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}

// A Wayland display opens when its socket accepts a connection: a name relative to
// XDG_RUNTIME_DIR, or an absolute path.
bool WaylandDisplayOpens(const std::string& name, const std::string& runtimeDirectory) {
    const std::string path = name.front() == '/' ? name : runtimeDirectory + '/' + name;
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) return false;
    const bool opens =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(socketFd);
    return opens;
}

std::optional<std::string> Probe(const std::string& x11Display, const std::string& waylandDisplay,
                                 const std::string& runtimeDirectory) {
    if (!x11Display.empty() && XDisplayOpens(x11Display)) return "display " + x11Display;
    if (!waylandDisplay.empty() && WaylandDisplayOpens(waylandDisplay, runtimeDirectory))
        return "the Wayland display " + waylandDisplay;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DisplayThatOpens(const QByteArray& x11Display,
                                            const QByteArray& waylandDisplay,
                                            std::chrono::milliseconds bound) {
    // On a thread of its own, left behind if it does not finish in time: the program is ending.
    auto answer = std::make_shared<std::promise<std::optional<std::string>>>();
    std::future<std::optional<std::string>> result = answer->get_future();
    std::thread([answer, x11 = x11Display.toStdString(), wayland = waylandDisplay.toStdString(),
                 runtime = qgetenv("XDG_RUNTIME_DIR").toStdString()] {
        answer->set_value(Probe(x11, wayland, runtime));
    }).detach();
    if (result.wait_for(bound) != std::future_status::ready) return std::nullopt;
    return result.get();
}

}  // namespace calc::app
