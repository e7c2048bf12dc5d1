// Measures one start of a program on the X server of $DISPLAY: the time from starting it to the
// mapping of its first window, its resident memory one second later, and the CPU time it then
// uses while left alone for IDLE_SECONDS. Ends the program and waits until the server has
// forgotten its windows, so that the next start finds the screen as before.
//
// Usage: window_startup_probe IDLE_SECONDS PROGRAM [ARGUMENTS...]
// Prints: startup_ms=<milliseconds> rss_kb=<kilobytes> idle_cpu_ms=<milliseconds>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(60);

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "window_startup_probe: %s\n", message.c_str());
    std::exit(1);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::uint32_t> PidOf(xcb_connection_t* connection, xcb_window_t window,
                                   xcb_atom_t netWmPid) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

bool HasWindowOf(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t netWmPid, pid_t pid) {
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (PidOf(connection, children[i], netWmPid) == static_cast<std::uint32_t>(pid)) {
            return true;
        }
    }
    return false;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    Fail("no VmRSS for the program");
}

// CPU time the process has run so far, in milliseconds: the sum over its threads of the time the
// scheduler counted, which is exact to the nanosecond where the clock-tick counts of
// /proc/PID/stat would round an idle minute down to nothing.
double CpuMilliseconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running) nanoseconds += running;
    }
    if (error) Fail("cannot read the program's threads");
    return static_cast<double>(nanoseconds) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) Fail("usage: window_startup_probe IDLE_SECONDS PROGRAM [ARGUMENTS...]");
    const double idleSeconds = std::atof(argv[1]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) Fail("cannot connect to the X server");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t netWmPid = Atom(connection, "_NET_WM_PID");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        Fail(std::string("cannot start ") + argv[2]);
    }

    std::optional<Clock::time_point> mapped;
    while (!mapped) {
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&fd, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point seen = Clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (PidOf(connection, map->window, netWmPid) == static_cast<std::uint32_t>(pid)) {
                    mapped = seen;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) Fail("lost the X server");
        if (waitpid(pid, nullptr, WNOHANG) == pid) Fail("the program ended before it showed");
        if (Clock::now() - start > kGiveUpAfter) Fail("the program showed no window");
    }
    const double startupMs = std::chrono::duration<double, std::milli>(*mapped - start).count();

    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rssKb = ResidentKilobytes(pid);
    const double cpuBefore = CpuMilliseconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    const double idleCpuMs = CpuMilliseconds(pid) - cpuBefore;

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    const Clock::time_point ended = Clock::now();
    while (HasWindowOf(connection, root, netWmPid, pid)) {
        if (Clock::now() - ended > kGiveUpAfter) Fail("the program's windows stayed");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    xcb_disconnect(connection);

    std::printf("startup_ms=%.1f rss_kb=%ld idle_cpu_ms=%.3f\n", startupMs, rssKb, idleCpuMs);
    return 0;
}
