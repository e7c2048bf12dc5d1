#include "bus_handshake.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace calc::app {
namespace {

// The value of a bus address, with its %XX escapes undone.
std::string Unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const std::string hex(value.substr(i + 1, 2));
            char* end = nullptr;
            const long byte = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                text.push_back(static_cast<char>(byte));
                i += 2;
                continue;
            }
        }
        text.push_back(value[i]);
    }
    return text;
}

}  // namespace

std::optional<std::string> LocalSocketOf(std::string_view addresses) {
    const std::string_view first = addresses.substr(0, addresses.find(';'));
    constexpr std::string_view kUnix = "unix:";
    if (!first.starts_with(kUnix)) return std::nullopt;
    std::string_view keys = first.substr(kUnix.size());
    while (!keys.empty()) {
        const std::string_view pair = keys.substr(0, keys.find(','));
        keys.remove_prefix(std::min(keys.size(), pair.size() + 1));
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string value = Unescaped(pair.substr(equals + 1));
        if (key == "path") return value;
        if (key == "abstract") return std::string(1, '\0') + value;
    }
    return std::nullopt;
}

BusHandshake::BusHandshake(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof(address.sun_path)) return;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket_ < 0) return;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketPath.size() +
                                               (socketPath.front() == '\0' ? 0 : 1));
    // A daemon that is stopped still has its connections accepted by the system, up to its
    // backlog; a full backlog is no answer either.
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), length) != 0 &&
        errno != EAGAIN && errno != EINPROGRESS) {
        return;
    }
    // The client's first line: a NUL, then authentication as the user the system tells the
    // daemon (the user id as hexadecimal digits of its decimal text).
    std::string line("\0AUTH EXTERNAL ", 15);
    for (const char digit : std::to_string(getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(digit));
        line += hex;
    }
    line += "\r\n";
    if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size()))
        started_ = Start::Sent;
}

BusHandshake::~BusHandshake() {
    if (socket_ >= 0) close(socket_);
}

bool BusHandshake::AwaitAnswer(std::chrono::steady_clock::time_point deadline) const {
    if (started_ != Start::Sent) return false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd answer{socket_, POLLIN, 0};
        const int ready = poll(&answer, 1, static_cast<int>(std::max<long>(0, left.count())));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace calc::app
