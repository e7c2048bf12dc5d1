#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>
#include <string>

// Whether a display the program was to run on opens: asked once Qt has given up starting, to tell
// a display that cannot be opened from a failure of Qt's own on a display that opens (a platform
// plugin that does not load, for example).
namespace calc::app {

// The display that opens, as the failure line names it ("display :0", "the Wayland display
// wayland-0"), trying the X display `x11Display` and then the Wayland one, each when named; none
// when neither opens within `bound`, since a server that does not answer cannot be used either.
std::optional<std::string> DisplayThatOpens(const QByteArray& x11Display,
                                            const QByteArray& waylandDisplay,
                                            std::chrono::milliseconds bound);

}  // namespace calc::app
