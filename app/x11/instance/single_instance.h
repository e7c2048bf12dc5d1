#pragma once

#include <cstdint>
#include <functional>
#include <memory>

struct xcb_connection_t;

namespace calc::app {

class ShowRequestListener;

// Keeps an unmapped top-level X11 window titled "Calculator" that owns nothing, for as long as it
// lives: the window by which a later copy finds this one, and to which it sends its request to
// show the window. Does nothing without an X11 display.
class InstanceMarker {
  public:
    // Called with the server time of the user's action when a later copy asks this one to show
    // its window.
    using ShowRequestHandler = std::function<void(std::uint32_t userTime)>;

    InstanceMarker();
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker&) = delete;
    InstanceMarker& operator=(const InstanceMarker&) = delete;

    // From now on, the show requests of later copies go to `handler`.
    void OnShowRequest(ShowRequestHandler handler);

  private:
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::unique_ptr<ShowRequestListener> listener_;
};

// The start-up check. Walks the screen's top-level windows; for every running copy found (an
// unowned top-level window titled exactly "Calculator") asks "Calculator already started. Start
// one more?". Returns the marker that this copy keeps while it runs, or null when the user
// answered No to any question: the program must then end without showing a window, and a
// running copy of this program (not another program's window titled alike) has been asked to
// show its window. When no copy is running, the walk and the creation of the marker are one step
// for the X server, so copies started at the same instant find each other.
// Without an X11 display (e.g. Wayland without X11 access) it asks nothing, sends nothing and
// returns a marker that does nothing.
std::unique_ptr<InstanceMarker> StartBesideRunningCopies();

}  // namespace calc::app
