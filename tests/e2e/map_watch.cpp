// Watches the windows that are mapped as children of the root (every top-level window where no
// window manager reparents them). Says "ready" once it watches, then "mapped WINDOW CLIENT" for
// each, in decimal: CLIENT is the window's id with only the bits that the server gives each
// connection, the same for every window of one program, so a window is known to belong to a
// program even after it is gone. Answers every line of its input with "synced" once it has
// reported all that the server sent it before. Ends at the end of its input.
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

void Sync(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Says what was mapped; false when the connection is gone.
bool ReportMaps(xcb_connection_t* connection, std::uint32_t clientBits) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            std::cout << "mapped " << map->window << ' ' << (map->window & clientBits) << std::endl;
        }
        std::free(event);
    }
    return xcb_connection_has_error(connection) == 0;
}

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const std::uint32_t clientBits = ~setup->resource_id_mask;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &events);
    Sync(connection);
    std::cout << "ready" << std::endl;

    pollfd sources[2] = {
        {.fd = STDIN_FILENO, .events = POLLIN, .revents = 0},
        {.fd = xcb_get_file_descriptor(connection), .events = POLLIN, .revents = 0}};
    while (ReportMaps(connection, clientBits) && poll(sources, 2, -1) > 0) {
        if (sources[0].revents == 0) continue;
        char buffer[64];
        const ssize_t length = read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) break;
        Sync(connection);
        ReportMaps(connection, clientBits);
        for (ssize_t i = 0; i < length; ++i) {
            if (buffer[i] == '\n') std::cout << "synced" << std::endl;
        }
    }
    xcb_disconnect(connection);
    return 0;
}
