#pragma once

#include <xcb/xcb.h>

#include <vector>

#include "window_walk.h"

// The X11 side of the single-instance check: reading the screen's top-level windows, and the
// window by which a running copy is found.
namespace calc::app {

// The top-level windows of every screen, topmost first, followed by the client windows that a
// window manager lists in _NET_CLIENT_LIST (it reparents them into frames, so they are no longer
// children of the root); each window once. A title is read from _NET_WM_NAME, else WM_NAME, and
// only its first kTitleBufferSize bytes; the owner is WM_TRANSIENT_FOR. The client of a window
// is the portion of its id that the server gives every window of one connection alike.
std::vector<TopLevelWindow> ListTopLevelWindows(xcb_connection_t* connection);

// The client part of the ids of the windows that `connection` makes.
std::uint32_t OwnClient(xcb_connection_t* connection);

// Creates an unmapped, unowned top-level window titled kApplicationTitle on the first screen.
// Returns 0 when the connection cannot make one.
xcb_window_t CreateMarkerWindow(xcb_connection_t* connection);

}  // namespace calc::app
