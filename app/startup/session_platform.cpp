#include "session_platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <string_view>

namespace calc::app {
namespace {

bool IsSetAndNotEmpty(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string PlatformForSession(const EnvironmentLookup& environment) {
    // The toolkit, too, takes an empty value for none.
    if (IsSetAndNotEmpty(environment("QT_QPA_PLATFORM"))) return {};
    if (!IsSetAndNotEmpty(environment("DISPLAY"))) return {};
    const char* sessionType = environment("XDG_SESSION_TYPE");
    const bool wayland = IsSetAndNotEmpty(environment("WAYLAND_DISPLAY")) ||
                         (sessionType != nullptr && std::string_view(sessionType) == "wayland");
    if (!wayland) return {};
    // Should the X display not answer, the toolkit goes on to the next platform in the list.
    return "xcb;wayland";
}

void ChoosePlatformForSession() {
    const std::string platform =
        PlatformForSession([](const char* name) { return std::getenv(name); });
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
}

}  // namespace calc::app
