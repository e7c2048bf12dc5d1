#pragma once

#include <QObject>

namespace calc::app {

// A workaround for a leak in Qt, checked on Qt 6.4.2 (Debian 12).
//
// What Qt does: when a window gains the focus, Qt connects the window's focusObjectChanged signal
// to the application, so that QGuiApplication::focusObjectChanged follows the focus inside it,
// and disconnects it when another window gains the focus. When Qt destroys the native window of
// the focused window, as every close of a dialog or a menu does, it moves the focus on without
// disconnecting, and connects the window again at its next showing.
//
// What goes wrong without the guard: a dialog or menu that is kept and shown again and again (the
// error box, the display's menu) gains one more connection, and the memory for it, at each
// showing, and every focus change inside it is reported to the application once per connection.
//
// What the guard does: it drops those connections of a window whose native window is about to
// go. The next activation of the window connects it once again.
//
// When it is no longer needed: the test FocusLinkGuardTest.QtStillLeavesTheLinkOfAClosedWindow
// (tests/app/focus_link) fails once a Qt release disconnects the window itself. Then remove the
// guard and that test; the error box's test of focus reports guards the behaviour from then on.
class FocusLinkGuard final : public QObject {
  public:
    // Watches every window of the application while the owner lives.
    explicit FocusLinkGuard(QObject* owner);
    ~FocusLinkGuard() override;
    FocusLinkGuard(const FocusLinkGuard&) = delete;
    FocusLinkGuard& operator=(const FocusLinkGuard&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace calc::app
