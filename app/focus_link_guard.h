#pragma once

#include <QObject>

namespace calc::app {

// Qt links the focused window to the application, so that the application follows the focus
// inside it, and unlinks it when the focus moves to another window. When Qt destroys the native
// window of the focused window, as every close of a dialog or a menu does, it moves the focus on
// without unlinking, and links the window again at its next showing. A dialog or menu that is
// kept and shown again and again would gain a link, and the memory for it, at each showing, and
// every focus change inside it would be reported once per link. The guard drops the links of a
// window whose native window is about to go.
class FocusLinkGuard final : public QObject {
  public:
    explicit FocusLinkGuard(QObject* owner);
    ~FocusLinkGuard() override;
    FocusLinkGuard(const FocusLinkGuard&) = delete;
    FocusLinkGuard& operator=(const FocusLinkGuard&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace calc::app
