// Another program's window titled "Calculator", as xcalc's is: shown, unowned, and without the
// property of the calculator's marker. Says "ready" once the window is on the screen and
// "message TYPE" for every client message that reaches it; answers every line of its input
// with "synced" once it has read all that the server sent it before. Ends at the end of its
// input.
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

void Sync(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

std::string AtomName(xcb_connection_t* connection, xcb_atom_t atom) {
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    if (!reply) return std::to_string(atom);
    std::string name(xcb_get_atom_name_name(reply),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

// Says what reached the window; false when the connection is gone.
bool ReportEvents(xcb_connection_t* connection) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            std::cout << "message " << AtomName(connection, message->type) << std::endl;
        }
        std::free(event);
    }
    return xcb_connection_has_error(connection) == 0;
}

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t background = screen->white_pixel;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 40, 40, 200, 120, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &background);
    constexpr const char* kTitle = "Calculator";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(std::strlen(kTitle)),
                        kTitle);
    xcb_map_window(connection, window);
    Sync(connection);
    std::cout << "ready" << std::endl;

    pollfd sources[2] = {
        {.fd = STDIN_FILENO, .events = POLLIN, .revents = 0},
        {.fd = xcb_get_file_descriptor(connection), .events = POLLIN, .revents = 0}};
    while (ReportEvents(connection) && poll(sources, 2, -1) > 0) {
        if (sources[0].revents == 0) continue;
        char buffer[64];
        const ssize_t length = read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) break;
        Sync(connection);
        ReportEvents(connection);
        for (ssize_t i = 0; i < length; ++i) {
            if (buffer[i] == '\n') std::cout << "synced" << std::endl;
        }
    }
    xcb_disconnect(connection);
    return 0;
}
