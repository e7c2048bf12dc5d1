#pragma once

#include <QString>

// The activation token a launcher hands the program it starts (XDG_ACTIVATION_TOKEN, or
// DESKTOP_STARTUP_ID from launchers that predate it): proof that the user asked for this start,
// with which a window may take the focus on Wayland.
namespace calc::app {

class LauncherToken {
  public:
    // Takes the token out of the environment, before the toolkit starts: a start that finds a
    // running copy hands the token on to that copy instead of using it. The X11 startup id stays,
    // since the toolkit on X11 ends the launcher's startup feedback with it. A text that is no
    // token (see activation_token.h) is none: it is neither handed on nor put back.
    static LauncherToken Take();

    // The token; empty when the launcher gave none.
    QString Value() const { return activationToken_.isEmpty() ? startupId_ : activationToken_; }

    // Puts the token back for the toolkit, as if it had never been taken: the start goes on.
    void GiveBack() const;

  private:
    QString activationToken_;
    QString startupId_;
};

}  // namespace calc::app
