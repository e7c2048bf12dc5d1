#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// Bringing the window forward for something the user did elsewhere (a click on the notification
// area's icon, a No to a later copy's question), which window systems allow only with proof of
// that action.
namespace calc::app {

struct UserActivation {
    // The X server's time of the user's action; 0 when unknown.
    std::uint32_t userTime = 0;
    // The Wayland activation token for the user's action; empty when there is none.
    QString activationToken;
};

// Shows `window` and makes it the active window on the user's behalf: on X11 through the window
// manager with the action's time, on Wayland with its token, elsewhere as the toolkit does.
void ShowForUser(QWidget& window, const UserActivation& activation);

}  // namespace calc::app
