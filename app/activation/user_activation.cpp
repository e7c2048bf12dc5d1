#include "user_activation.h"

#include <QGuiApplication>
#include <QWidget>

#include "window_activation.h"
#include "xdg_activation.h"

namespace calc::app {

void ShowForUser(QWidget& window, const UserActivation& activation) {
    window.show();
    window.raise();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        // A window manager that keeps other programs from taking the focus grants it to a
        // request made for the user.
        ActivateOnUsersBehalf(window, activation.userTime);
    } else if (platform.startsWith(QLatin1String("wayland")) &&
               !activation.activationToken.isEmpty()) {
        ActivateWithToken(window.windowHandle(), activation.activationToken);
    } else {
        window.activateWindow();
    }
}

}  // namespace calc::app
