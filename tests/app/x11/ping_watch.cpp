// Watches whether a window keeps answering: for the given time it sends the window the ping that
// window managers use to tell a hung program, waits for each answer, and sends the next one 20 ms
// later. Prints "ready" once it watches, and at the end "worst_ms=<slowest answer> pings=<count>".
// Usage: ping_watch WINDOW MILLISECONDS
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPause = std::chrono::milliseconds(20);
constexpr auto kGiveUpAfter = std::chrono::seconds(60);

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "ping_watch: %s\n", message.c_str());
    std::exit(2);
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    if (!reply) Fail(std::string("no atom ") + name);
    return reply->atom;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: ping_watch WINDOW MILLISECONDS");
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const auto watch = std::chrono::milliseconds(std::strtol(argv[2], nullptr, 10));

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) Fail("cannot connect to the X server");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t protocols = Atom(x, "WM_PROTOCOLS");
    const xcb_atom_t ping = Atom(x, "_NET_WM_PING");
    // Qt sends the answer to the root window, for the clients that watch the root itself.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    std::printf("ready\n");
    std::fflush(stdout);

    Clock::duration worst{};
    std::uint32_t serial = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < watch) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = protocols;
        request.data.data32[0] = ping;
        request.data.data32[1] = ++serial;
        request.data.data32[2] = window;
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(x);

        const auto sent = Clock::now();
        for (bool answered = false; !answered;) {
            if (Clock::now() - sent > kGiveUpAfter) Fail("the window did not answer");
            if (xcb_connection_has_error(x)) Fail("the X connection broke");
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x),
                                                                             &std::free);
            if (!event) {
                pollfd server{xcb_get_file_descriptor(x), POLLIN, 0};
                poll(&server, 1, 5);
                continue;
            }
            if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            answered = answer->window == root && answer->data.data32[0] == ping &&
                       answer->data.data32[1] == serial && answer->data.data32[2] == window;
        }
        worst = std::max(worst, Clock::now() - sent);
        std::this_thread::sleep_for(kPause);
    }
    std::printf("worst_ms=%.0f pings=%u\n",
                std::chrono::duration<double, std::milli>(worst).count(), serial);
    xcb_disconnect(x);
    return 0;
}
