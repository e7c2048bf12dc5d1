// Measures how soon a running calculator's window comes forward after a second copy's question
// is answered: from the moment the question's window goes (the answer has been taken) to the
// mapping of the running window and to its becoming the window manager's active window.
//
// Usage: window_bring_forward_probe QUESTION_WINDOW RUNNING_WINDOW
// Says "ready" once it watches; then prints: mapped_ms=<milliseconds> active_ms=<milliseconds>
// (mapped_ms is 0 when the window was shown already). Gives up after ten seconds.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t ActiveWindow(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property) {
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    xcb_window_t window = XCB_WINDOW_NONE;
    if (reply && xcb_get_property_value_length(reply) == 4) {
        window = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    }
    std::free(reply);
    return window;
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
    auto* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s QUESTION_WINDOW RUNNING_WINDOW\n", argv[0]);
        return 2;
    }
    const auto question = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const auto running = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t activeWindow = Atom(connection, "_NET_ACTIVE_WINDOW");

    const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const std::uint32_t property = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, question, XCB_CW_EVENT_MASK, &structure);
    xcb_change_window_attributes(connection, running, XCB_CW_EVENT_MASK, &structure);
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &property);
    const bool shownAlready = Viewable(connection, running);
    std::printf("ready\n");
    std::fflush(stdout);

    std::optional<Clock::time_point> answered;
    std::optional<double> mapped = shownAlready ? std::optional<double>(0) : std::nullopt;
    std::optional<double> active;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    pollfd source{.fd = xcb_get_file_descriptor(connection), .events = POLLIN, .revents = 0};
    while (!(mapped && active) && Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection)) return 1;
            poll(&source, 1, 50);
            continue;
        }
        switch (event->response_type & 0x7F) {
            case XCB_UNMAP_NOTIFY:
            case XCB_DESTROY_NOTIFY:
                // Both carry the window first after the event window.
                if (reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window == question &&
                    !answered) {
                    answered = Clock::now();
                }
                break;
            case XCB_MAP_NOTIFY:
                if (answered && !mapped &&
                    reinterpret_cast<xcb_map_notify_event_t*>(event)->window == running) {
                    mapped = MillisecondsSince(*answered);
                }
                break;
            case XCB_PROPERTY_NOTIFY:
                if (answered && !active &&
                    reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == activeWindow &&
                    ActiveWindow(connection, root, activeWindow) == running) {
                    active = MillisecondsSince(*answered);
                }
                break;
            default:
                break;
        }
        std::free(event);
    }
    if (!mapped || !active) {
        std::fprintf(stderr, "the running window did not come forward\n");
        return 1;
    }
    std::printf("mapped_ms=%.1f active_ms=%.1f\n", *mapped, *active);
    return 0;
}
