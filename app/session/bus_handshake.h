#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The first step of a session bus client's handshake, made by the program itself so that it can
// tell, within a bound of its own, whether the bus daemon answers at all: libdbus waits for that
// answer without a bound.
namespace calc::app {

// Where the first address of a bus address list leads, when it is a local socket: its path, with
// a leading NUL for an abstract one. None for any other transport (tcp, autolaunch ...).
std::optional<std::string> LocalSocketOf(std::string_view addresses);

class BusHandshake {
  public:
    enum class Start {
        Sent,     // the daemon's answer is awaited on Socket()
        Refused,  // no daemon listens there
    };

    explicit BusHandshake(const std::string& socketPath);
    ~BusHandshake();
    BusHandshake(const BusHandshake&) = delete;
    BusHandshake& operator=(const BusHandshake&) = delete;

    Start Started() const { return started_; }
    // Readable once the daemon has answered (or closed the connection).
    int Socket() const { return socket_; }
    // Waits for the answer until `deadline`; true when it has come.
    bool AwaitAnswer(std::chrono::steady_clock::time_point deadline) const;

  private:
    int socket_ = -1;
    Start started_ = Start::Refused;
};

}  // namespace calc::app
