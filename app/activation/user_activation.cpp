#include "user_activation.h"

#include <QWidget>

#include "window_activation.h"
#include "window_system.h"
#include "xdg_activation.h"

namespace calc::app {

void ShowForUser(QWidget& window, const UserActivation& activation) {
    window.show();
    window.raise();
    if (OnX11()) {
        // A window manager that keeps other programs from taking the focus grants it to a
        // request made for the user.
        ActivateOnUsersBehalf(window, activation.userTime);
    } else if (OnWayland() && !activation.activationToken.isEmpty()) {
        ActivateWithToken(window.windowHandle(), activation.activationToken);
    } else {
        window.activateWindow();
    }
}

}  // namespace calc::app
