#include "window_system.h"

#include <QGuiApplication>
#include <QString>

namespace calc::app {

WindowSystem RunningWindowSystem() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) return WindowSystem::X11;
    // Qt names its Wayland platforms "wayland", "wayland-egl", "wayland-brcm" ...
    if (platform.startsWith(QLatin1String("wayland"))) return WindowSystem::Wayland;
    return WindowSystem::None;
}

}  // namespace calc::app
