#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "window_walk.h"

// The X11 side of the single-instance check: reading the screen's top-level windows, and the
// window by which a running copy is found.
namespace calc::app {

// The property that only this program's markers carry, and its value: the version of the requests
// the marker understands. A window titled "Calculator" without it belongs to some other program.
inline constexpr const char* kMarkerProperty = "_CALCULATOR_MARKER";
inline constexpr std::uint32_t kMarkerVersion = 1;
// The marker's property that holds its copy's unique name on the session bus (UTF8_STRING).
inline constexpr const char* kMarkerBusNameProperty = "_CALCULATOR_BUS_NAME";

// The top-level windows of every screen, topmost first, followed by the client windows that a
// window manager lists in _NET_CLIENT_LIST (it reparents them into frames, so they are no longer
// children of the root); each window once. A title is read from _NET_WM_NAME, else WM_NAME, and
// only its first kTitleBufferSize bytes; the owner is WM_TRANSIENT_FOR. The client of a window
// is the portion of its id that the server gives every window of one connection alike.
std::vector<TopLevelWindow> ListTopLevelWindows(xcb_connection_t* connection);

// The client part of the ids of the windows that `connection` makes.
std::uint32_t OwnClient(xcb_connection_t* connection);

// Creates an unmapped, unowned top-level window titled kApplicationTitle, carrying
// kMarkerProperty and, when `busName` is not empty, kMarkerBusNameProperty, on the first screen.
// Returns 0 when the connection cannot make one.
xcb_window_t CreateMarkerWindow(xcb_connection_t* connection, std::string_view busName = {});

// Sets the marker's kMarkerBusNameProperty to `busName`, or removes it when `busName` is empty.
void SetMarkerBusName(xcb_connection_t* connection, xcb_window_t marker, std::string_view busName);

// Looks up the atoms of `names` into `atoms` (of the same length), in one round trip; an atom the
// server could not make is XCB_ATOM_NONE.
void InternAtoms(xcb_connection_t* connection, std::span<const char* const> names,
                 std::span<xcb_atom_t> atoms);

// Holds the X server for this connection alone while it lives: no other program's request is
// carried out meanwhile. Only for a few requests that wait for no other program.
class ServerGrab {
  public:
    explicit ServerGrab(xcb_connection_t* connection);
    ~ServerGrab();
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

  private:
    xcb_connection_t* connection_;
};

}  // namespace calc::app
