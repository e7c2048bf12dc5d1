#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace calc::app {

// A process that keeps an instance marker, as a running copy does (instance_holder).
class Holder {
  public:
    // `shown`: the holder also shows a window, as the program does, under the program's name.
    explicit Holder(bool shown = false);
    ~Holder();
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    pid_t pid() const { return pid_; }

    // The holder's next line; empty when it has ended.
    std::string ReadLine();
    void Send(const std::string& line);

  private:
    pid_t pid_ = -1;
    int input_ = -1;
    FILE* output_ = nullptr;
};

// Holders that have all put up their markers.
std::vector<std::unique_ptr<Holder>> StartHolders(int count, bool shown = false);

}  // namespace calc::app
