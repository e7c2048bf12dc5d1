#include "holder_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace calc::app {

Holder::Holder(bool shown) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec, so that no other holder keeps this one's input open.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(INSTANCE_HOLDER_PATH),
                    const_cast<char*>(shown ? "--shown" : nullptr), nullptr};
    if (posix_spawn(&pid_, INSTANCE_HOLDER_PATH, &actions, nullptr, argv, environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fdopen(fromChild[0], "r");
}

Holder::~Holder() {
    close(input_);
    std::fclose(output_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

std::string Holder::ReadLine() {
    char* line = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = getline(&line, &capacity, output_);
    std::string text = length > 0 ? std::string(line, static_cast<std::size_t>(length)) : "";
    std::free(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void Holder::Send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

std::vector<std::unique_ptr<Holder>> StartHolders(int count, bool shown) {
    std::vector<std::unique_ptr<Holder>> holders;
    for (int i = 0; i < count; ++i) {
        holders.push_back(std::make_unique<Holder>(shown));
        EXPECT_EQ(holders.back()->ReadLine(), "ready");
    }
    return holders;
}

}  // namespace calc::app
