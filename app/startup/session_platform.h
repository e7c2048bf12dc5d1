#pragma once

#include <functional>
#include <string>

// Which of the toolkit's platforms the program runs on in the user's session.
namespace calc::app {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The platform list to ask the toolkit for. In a Wayland session that also offers an X display
// (XWayland), X11 first with Wayland as the fallback: the single-instance check, the request to
// show a running copy's window and the window's placement work through X11 only. Empty when the
// toolkit's own choice stands: a platform named in QT_QPA_PLATFORM, a session that is not a
// Wayland session, or no X display.
std::string PlatformForSession(const EnvironmentLookup& environment);

// Applies PlatformForSession to this process's environment; before the application is made.
void ChoosePlatformForSession();

}  // namespace calc::app
