#pragma once

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace calc::tests {

// Sends a window the ping that window managers use to tell a hung program, and waits for its
// answer. A window answers once it has handled every event that came before the ping.
class WindowPing {
  public:
    using Clock = std::chrono::steady_clock;

    WindowPing(xcb_connection_t* x, xcb_window_t window)
        : x_(x),
          window_(window),
          root_(xcb_setup_roots_iterator(xcb_get_setup(x)).data->root),
          protocols_(Atom("WM_PROTOCOLS")),
          ping_(Atom("_NET_WM_PING")) {
        // The answer goes to the root window: Qt sends it to the clients that watch the root
        // itself, other toolkits to those that watch its children.
        const std::uint32_t mask =
            XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x_);
    }

    // False when the server would not name the ping's atoms.
    explicit operator bool() const { return protocols_ != XCB_NONE && ping_ != XCB_NONE; }

    // The time the answer came; nothing when none came within `giveUpAfter`, or the connection
    // broke.
    std::optional<Clock::time_point> Ping(Clock::duration giveUpAfter) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window_;
        request.type = protocols_;
        request.data.data32[0] = ping_;
        request.data.data32[1] = ++count_;
        request.data.data32[2] = window_;
        xcb_send_event(x_, 0, window_, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(x_);

        const auto sent = Clock::now();
        pollfd server{xcb_get_file_descriptor(x_), POLLIN, 0};
        while (Clock::now() - sent < giveUpAfter && !xcb_connection_has_error(x_)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x_),
                                                                             &std::free);
            if (!event) {
                poll(&server, 1, 5);
                continue;
            }
            if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer->window == root_ && answer->data.data32[0] == ping_ &&
                answer->data.data32[1] == count_ && answer->data.data32[2] == window_) {
                return Clock::now();
            }
        }
        return std::nullopt;
    }

    // How many pings were sent.
    std::uint32_t Count() const { return count_; }

  private:
    xcb_atom_t Atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                x_, xcb_intern_atom(x_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : XCB_NONE;
    }

    xcb_connection_t* x_;
    xcb_window_t window_;
    xcb_window_t root_;
    xcb_atom_t protocols_;
    xcb_atom_t ping_;
    std::uint32_t count_ = 0;
};

}  // namespace calc::tests
