// Watches whether a window keeps answering: for the given time it sends the window the ping that
// window managers use to tell a hung program, waits for each answer, and sends the next one 20 ms
// later. Prints "ready" once it watches, and at the end "worst_ms=<slowest answer> pings=<count>".
// Usage: ping_watch WINDOW MILLISECONDS
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "window_ping.h"

namespace {

using Clock = calc::tests::WindowPing::Clock;
constexpr auto kPause = std::chrono::milliseconds(20);
constexpr auto kGiveUpAfter = std::chrono::seconds(60);

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "ping_watch: %s\n", message.c_str());
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: ping_watch WINDOW MILLISECONDS");
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const auto watch = std::chrono::milliseconds(std::strtol(argv[2], nullptr, 10));

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) Fail("cannot connect to the X server");
    calc::tests::WindowPing pinger(x, window);
    if (!pinger) Fail("the X server has no atoms for the ping");
    std::printf("ready\n");
    std::fflush(stdout);

    Clock::duration worst{};
    const auto start = Clock::now();
    while (Clock::now() - start < watch) {
        const auto sent = Clock::now();
        const auto answered = pinger.Ping(kGiveUpAfter);
        if (!answered) Fail("the window did not answer");
        worst = std::max(worst, *answered - sent);
        std::this_thread::sleep_for(kPause);
    }
    std::printf("worst_ms=%.0f pings=%u\n",
                std::chrono::duration<double, std::milli>(worst).count(), pinger.Count());
    xcb_disconnect(x);
    return 0;
}
