#include "window_activation.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>

#include <array>

#include "x11_windows.h"

namespace calc::app {
namespace {

// The source indication of an _NET_ACTIVE_WINDOW request made for the user by a pager.
constexpr std::uint32_t kSourcePager = 2;

}  // namespace

void ActivateOnUsersBehalf(QWidget& window, std::uint32_t userTime) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.isWindow() || !window.windowHandle()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return;

    const std::array<const char*, 1> names{"_NET_ACTIVE_WINDOW"};
    std::array<xcb_atom_t, 1> atoms{};
    InternAtoms(connection, names, atoms);

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window.winId());
    request.type = atoms[0];
    request.data.data32[0] = kSourcePager;
    request.data.data32[1] = userTime;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

}  // namespace calc::app
