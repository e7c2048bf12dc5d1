#pragma once

#include <QString>

class QWindow;

// Bringing a window forward on Wayland, where a compositor lets a window take the focus only with
// an activation token (the xdg-activation protocol): a token stands for a user's action, and the
// window that shows it gets the focus. Compositors without the protocol keep the focus where it
// is: these functions then do nothing.
namespace calc::app {

// A token for the user's latest key or click in `window` (a window of this program on Wayland
// that has the focus), to hand to a window that should take the focus instead; empty when the
// compositor gives none within a short wait.
QString RequestActivationToken(QWindow* window);

// Gives `window` the focus with `token`, once the window is on screen. Does nothing off Wayland or
// without a token; a text that is no token (see activation_token.h) counts as none.
void ActivateWithToken(QWindow* window, const QString& token);

}  // namespace calc::app
