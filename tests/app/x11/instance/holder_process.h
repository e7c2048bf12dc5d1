#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace calc::app {

// What an instance_holder process does at start.
enum class HolderKind {
    kMarker,       // keeps an instance marker, as a running copy does
    kShownWindow,  // the same, and shows a window under the program's name
    kStartCheck,   // runs the start-up check on "go", answering No to every question
};

// A process that stands in for a copy of the program (instance_holder), driven by lines.
class Holder {
  public:
    explicit Holder(HolderKind kind = HolderKind::kMarker);
    ~Holder();
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    pid_t pid() const { return pid_; }

    // The holder's next line; empty when it has ended, or when none came within a generous limit
    // that only keeps a broken holder from hanging the test.
    std::string ReadLine();
    void Send(const std::string& line);
    // The user times of the show requests that reached the holder since the last call: every
    // "show TIME" it says before it answers "sync". A request may reach the holder's event loop
    // a moment after the server has passed it on, so this asks again until `atLeast` requests
    // have come (or a generous limit has passed), and once more after that.
    std::vector<std::uint32_t> ShowRequests(std::size_t atLeast = 0);

  private:
    std::vector<std::uint32_t> ShowRequestsSoFar();

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
};

// Holders that are all ready.
std::vector<std::unique_ptr<Holder>> StartHolders(int count, HolderKind kind = HolderKind::kMarker);

}  // namespace calc::app
