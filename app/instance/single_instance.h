#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace calc::app {

// Walks the screen's top-level windows; for every running copy found (an unowned top-level window
// titled exactly "Calculator") asks "Calculator already started. Start one more?". Returns false
// when the user answered No to any question (the program must then end without showing a window).
// Without an X11 display (e.g. Wayland without X11 access) it asks nothing and returns true.
bool ConfirmStartBesideRunningCopies();

// Keeps an unmapped top-level X11 window titled "Calculator" that owns nothing, for as long as it
// lives: the window by which a later copy finds this one. Does nothing without an X11 display.
class InstanceMarker {
  public:
    InstanceMarker();
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker&) = delete;
    InstanceMarker& operator=(const InstanceMarker&) = delete;

  private:
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
};

}  // namespace calc::app
