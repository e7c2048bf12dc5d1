// Measures how long a window takes to handle keys: types them with xdotool, then sends the window
// the ping that window managers use to tell a hung program, and waits for the answer. The window
// answers once it has handled everything that came before, the keys included; it paints the
// result after that. So the probe goes on pinging every 20 ms until two answers in a row come at
// once: the window is idle again, its new face painted.
//
// Usage: window_ping_probe WINDOW KEY...   (KEY as xdotool spells it, typed into the focus)
// Prints: handled_ms=<typing to the first answer> idle_ms=<typing to the first of the two prompt
//         answers>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::minutes(5);
constexpr auto kPause = std::chrono::milliseconds(20);
constexpr auto kPrompt = std::chrono::milliseconds(5);

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "window_ping_probe: %s\n", message.c_str());
    std::exit(1);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    if (!reply) Fail(std::string("no atom ") + name);
    return reply->atom;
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

// Pings a window and waits for its answer.
class Pinger {
  public:
    Pinger(xcb_connection_t* connection, xcb_window_t window) : x_(connection), window_(window) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x_));
        root_ = screens.data->root;
        protocols_ = Atom(x_, "WM_PROTOCOLS");
        ping_ = Atom(x_, "_NET_WM_PING");
        // The answer goes to the root window: Qt sends it to the clients that watch the root
        // itself, other toolkits to those that watch its children.
        const std::uint32_t mask =
            XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x_);
    }

    // The time the answer came.
    Clock::time_point Ping() {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window_;
        request.type = protocols_;
        request.data.data32[0] = ping_;
        request.data.data32[1] = ++serial_;
        request.data.data32[2] = window_;
        xcb_send_event(x_, 0, window_, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(x_);

        const auto sent = Clock::now();
        pollfd server{xcb_get_file_descriptor(x_), POLLIN, 0};
        while (Clock::now() - sent < kGiveUpAfter) {
            if (xcb_connection_has_error(x_)) Fail("the X connection broke");
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x_),
                                                                             &std::free);
            if (!event) {
                poll(&server, 1, 100);
                continue;
            }
            if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer->window == root_ && answer->data.data32[0] == ping_ &&
                answer->data.data32[1] == serial_ && answer->data.data32[2] == window_) {
                return Clock::now();
            }
        }
        Fail("the window did not answer");
    }

  private:
    xcb_connection_t* x_;
    xcb_window_t window_;
    xcb_window_t root_;
    xcb_atom_t protocols_;
    xcb_atom_t ping_;
    std::uint32_t serial_ = 0;
};

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) Fail("usage: window_ping_probe WINDOW KEY...");
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) Fail("cannot connect to the X server");
    Pinger pinger(connection, window);

    const auto start = Clock::now();
    TypeKeys(argv + 2);
    const auto handled = pinger.Ping();

    // The first of two prompt answers in a row.
    Clock::time_point idle = Clock::now();
    for (bool lastPrompt = false;;) {
        std::this_thread::sleep_for(kPause);
        const auto sent = Clock::now();
        const bool prompt = pinger.Ping() - sent < kPrompt;
        if (prompt && lastPrompt) break;
        if (prompt) idle = sent;
        lastPrompt = prompt;
    }
    std::printf("handled_ms=%.0f idle_ms=%.0f\n", Milliseconds(handled - start),
                Milliseconds(idle - start));
    xcb_disconnect(connection);
    return 0;
}
