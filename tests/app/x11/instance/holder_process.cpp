#include "holder_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace calc::app {
namespace {

constexpr auto kLineLimit = std::chrono::seconds(60);

const char* OptionOf(HolderKind kind) {
    switch (kind) {
        case HolderKind::kShownWindow:
            return "--shown";
        case HolderKind::kStartCheck:
            return "--start";
        case HolderKind::kMarker:
            break;
    }
    return nullptr;
}

}  // namespace

Holder::Holder(HolderKind kind) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec, so that no other holder keeps this one's input open.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(INSTANCE_HOLDER_PATH), const_cast<char*>(OptionOf(kind)),
                    nullptr};
    if (posix_spawn(&pid_, INSTANCE_HOLDER_PATH, &actions, nullptr, argv, environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
}

Holder::~Holder() {
    close(input_);
    close(output_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

std::string Holder::ReadLine() {
    const auto deadline = std::chrono::steady_clock::now() + kLineLimit;
    std::size_t end;
    while ((end = pending_.find('\n')) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
        char buffer[256];
        const ssize_t length = read(output_, buffer, sizeof buffer);
        if (length <= 0) return {};
        pending_.append(buffer, static_cast<std::size_t>(length));
    }
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

void Holder::Send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

std::vector<std::uint32_t> Holder::ShowRequests(std::size_t atLeast) {
    const auto deadline = std::chrono::steady_clock::now() + kLineLimit;
    std::vector<std::uint32_t> userTimes = ShowRequestsSoFar();
    while (userTimes.size() < atLeast && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::vector<std::uint32_t> more = ShowRequestsSoFar();
        userTimes.insert(userTimes.end(), more.begin(), more.end());
    }
    if (atLeast > 0) {
        const std::vector<std::uint32_t> more = ShowRequestsSoFar();
        userTimes.insert(userTimes.end(), more.begin(), more.end());
    }
    return userTimes;
}

std::vector<std::uint32_t> Holder::ShowRequestsSoFar() {
    Send("sync");
    std::vector<std::uint32_t> userTimes;
    for (std::string line = ReadLine(); line != "synced"; line = ReadLine()) {
        if (line.rfind("show ", 0) != 0) {
            ADD_FAILURE() << "the holder said \"" << line << "\" in place of \"synced\"";
            break;
        }
        userTimes.push_back(static_cast<std::uint32_t>(std::stoul(line.substr(5))));
    }
    return userTimes;
}

std::vector<std::unique_ptr<Holder>> StartHolders(int count, HolderKind kind) {
    std::vector<std::unique_ptr<Holder>> holders;
    for (int i = 0; i < count; ++i) {
        holders.push_back(std::make_unique<Holder>(kind));
        EXPECT_EQ(holders.back()->ReadLine(), "ready");
    }
    return holders;
}

}  // namespace calc::app
