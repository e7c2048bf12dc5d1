#pragma once

#include <cstdint>

class QWidget;

namespace calc::app {

// Asks the window manager to make the shown top-level `window` the active window, as a pager or
// a task bar asks on the user's behalf: the user asked for it at `userTime` (the server time of
// that action; 0 when unknown), through another program. Window managers that refuse the focus
// to a program that was not clicked (focus-stealing prevention) grant such a request, and
// restore a minimised window. Does nothing without X11.
void ActivateOnUsersBehalf(QWidget& window, std::uint32_t userTime);

}  // namespace calc::app
