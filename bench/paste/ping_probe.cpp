// Measures how long a window takes to handle keys: types them with xdotool, then sends the window
// the ping that window managers use to tell a hung program, and waits for the answer. The window
// answers once it has handled everything that came before, the keys included; it paints the
// result after that. So the probe goes on pinging every 20 ms until two answers in a row come at
// once: the window is idle again, its new face painted.
//
// Usage: window_ping_probe WINDOW KEY...   (KEY as xdotool spells it, typed into the focus)
// Prints: handled_ms=<typing to the first answer> idle_ms=<typing to the first of the two prompt
//         answers>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "window_ping.h"

extern char** environ;

namespace {

using Clock = calc::tests::WindowPing::Clock;
constexpr auto kGiveUpAfter = std::chrono::minutes(5);
constexpr auto kPause = std::chrono::milliseconds(20);
constexpr auto kPrompt = std::chrono::milliseconds(5);

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "window_ping_probe: %s\n", message.c_str());
    std::exit(1);
}

void TypeKeys(char** keys) {
    std::vector<char*> arguments{const_cast<char*>("xdotool"), const_cast<char*>("key")};
    for (; *keys != nullptr; ++keys)
        arguments.push_back(*keys);
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, arguments.data(), environ) != 0)
        Fail("cannot start xdotool");
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("xdotool failed");
}

// The time the window answered a ping.
Clock::time_point Answer(calc::tests::WindowPing& pinger) {
    const auto answered = pinger.Ping(kGiveUpAfter);
    if (!answered) Fail("the window did not answer");
    return *answered;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) Fail("usage: window_ping_probe WINDOW KEY...");
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) Fail("cannot connect to the X server");
    calc::tests::WindowPing pinger(connection, window);
    if (!pinger) Fail("the X server has no atoms for the ping");

    const auto start = Clock::now();
    TypeKeys(argv + 2);
    const auto handled = Answer(pinger);

    // The first of two prompt answers in a row.
    Clock::time_point idle = Clock::now();
    for (bool lastPrompt = false;;) {
        std::this_thread::sleep_for(kPause);
        const auto sent = Clock::now();
        const bool prompt = Answer(pinger) - sent < kPrompt;
        if (prompt && lastPrompt) break;
        if (prompt) idle = sent;
        lastPrompt = prompt;
    }
    std::printf("handled_ms=%.0f idle_ms=%.0f\n", Milliseconds(handled - start),
                Milliseconds(idle - start));
    xcb_disconnect(connection);
    return 0;
}
