#include "session_platform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace calc::app {
namespace {

TEST(PlatformForSession, X11FirstInAWaylandSessionThatOffersAnXDisplay) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        Environment environment;
        std::string platform;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"DISPLAY", ":0"}}, ""},
        {{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, ""},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "xcb;wayland"},
        {{{"DISPLAY", ":1"}, {"XDG_SESSION_TYPE", "wayland"}}, "xcb;wayland"},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}},
         "xcb;wayland"},
        // No XWayland: the toolkit runs on Wayland as it would.
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}}, ""},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}, ""},
        // A platform the user named stands; an empty one names none.
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "wayland"}}, ""},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "offscreen"}},
         ""},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", ""}},
         "xcb;wayland"},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", ""}, {"XDG_SESSION_TYPE", "x11"}}, ""},
    };
    for (const Case& c : cases) {
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        std::string described;
        for (const auto& [name, value] : c.environment)
            described += name + "=" + value + " ";
        EXPECT_EQ(PlatformForSession(lookup), c.platform) << described;
    }
}

}  // namespace
}  // namespace calc::app
