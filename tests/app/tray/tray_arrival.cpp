// Times the arrival of an icon in an X11 notification area from the X server's clock: from the
// moment a tray announces itself (MANAGER on the root window) to the moment a window that the
// tray has taken in (moved from the root into it) is mapped there, more than a pixel wide. Each
// moment is stamped with the server's time as soon as the event comes; nothing polls. Prints
// "ready" once it listens, then "manager", then "icon=<window> after_ms=<milliseconds>" for the
// first such window, and ends.
// Usage: tray_arrival
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <set>

namespace {

template <typename T>
using Owned = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* x = nullptr;
xcb_window_t stamp = XCB_NONE;

xcb_atom_t Atom(const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_NONE};
}

// The server's time now: that of the change of a property of a window of this program's own.
// Events that come meanwhile are kept for later.
std::uint32_t ServerTime(std::deque<xcb_generic_event_t*>& kept) {
    xcb_change_property(x, XCB_PROP_MODE_APPEND, stamp, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(x);
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<xcb_property_notify_event_t*>(event)->window == stamp) {
            const std::uint32_t time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            return time;
        }
        kept.push_back(event);
    }
    return 0;
}

bool Wide(xcb_window_t window) {
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    return geometry && geometry->width > 1;
}

bool Mapped(xcb_window_t window) {
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr),
        &std::free);
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

}  // namespace

int main() {
    x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("tray_arrival: cannot connect to the X server\n", stderr);
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t root = screen->root;
    const xcb_atom_t manager = Atom("MANAGER");
    const xcb_atom_t selection = Atom("_NET_SYSTEM_TRAY_S0");
    stamp = xcb_generate_id(x);
    const std::uint32_t stampMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, stamp, root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &stampMask);
    // The tray's announcement, and windows moved from the root into another.
    const std::uint32_t rootMask =
        XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(x);
    std::puts("ready");
    std::fflush(stdout);

    std::uint32_t managerTime = 0;
    std::set<xcb_window_t> takenIn;
    std::deque<xcb_generic_event_t*> kept;
    // Whether a window taken in is now shown there; prints its time and ends if so.
    auto shown = [&](xcb_window_t window) {
        if (managerTime == 0 || !takenIn.count(window) || !Mapped(window) || !Wide(window))
            return false;
        const std::uint32_t now = ServerTime(kept);
        std::printf("icon=%u after_ms=%u\n", window, now - managerTime);
        std::fflush(stdout);
        return true;
    };
    for (;;) {
        xcb_generic_event_t* event = nullptr;
        if (!kept.empty()) {
            event = kept.front();
            kept.pop_front();
        } else {
            event = xcb_wait_for_event(x);
        }
        if (event == nullptr) return 2;
        const Owned<xcb_generic_event_t> owned(event, &std::free);
        switch (event->response_type & 0x7F) {
            case XCB_CLIENT_MESSAGE: {
                const auto* notice = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (managerTime == 0 && notice->type == manager &&
                    notice->data.data32[1] == selection) {
                    managerTime = ServerTime(kept);
                    std::puts("manager");
                    std::fflush(stdout);
                }
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto* moved = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                if (moved->event != root || moved->parent == root) break;
                takenIn.insert(moved->window);
                // Its own map and size from now on; it may be shown already.
                const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(x, moved->window, XCB_CW_EVENT_MASK, &mask);
                if (shown(moved->window)) return 0;
                break;
            }
            case XCB_MAP_NOTIFY:
                if (shown(reinterpret_cast<xcb_map_notify_event_t*>(event)->window)) return 0;
                break;
            case XCB_CONFIGURE_NOTIFY:
                if (shown(reinterpret_cast<xcb_configure_notify_event_t*>(event)->window)) return 0;
                break;
            default:
                break;
        }
    }
}
