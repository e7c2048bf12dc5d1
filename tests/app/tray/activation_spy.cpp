// Logs the requests to make a window active (_NET_ACTIVE_WINDOW) that clients send to the window
// manager through the root window, one a line: "window=<id> source=<n>", where the source is 1
// for a program's own request and 2 for one made on the user's behalf (as a pager or a task bar
// makes it), which window managers that keep programs from taking the focus grant. Prints
// "ready" once it listens. Ends on SIGTERM.
// Usage: activation_spy
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

int main() {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("activation_spy: cannot connect to the X server\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const char* name = "_NET_ACTIVE_WINDOW";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr),
        &std::free);
    if (!atom) return 2;
    // The requests are sent to the clients that watch the root's children.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    std::puts("ready");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
            const auto* request = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (request->type == atom->atom && request->format == 32) {
                std::printf("window=%u source=%u\n", request->window, request->data.data32[0]);
                std::fflush(stdout);
            }
        }
        std::free(event);
    }
    return 0;
}
