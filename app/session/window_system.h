#pragma once

// Which window system the program's window runs on, as the toolkit chose it: the one place that
// tells, so that every part of the program decides alike.
namespace calc::app {

enum class WindowSystem {
    X11,
    Wayland,
    // Qt's offscreen or minimal platform, or any other: no desktop, no other program's windows.
    None,
};

WindowSystem RunningWindowSystem();

inline bool OnX11() {
    return RunningWindowSystem() == WindowSystem::X11;
}
inline bool OnWayland() {
    return RunningWindowSystem() == WindowSystem::Wayland;
}
// On a desktop's window system, where other programs (copies of this one, notification areas,
// clipboard owners) share the session.
inline bool OnDesktop() {
    return RunningWindowSystem() != WindowSystem::None;
}

}  // namespace calc::app
