#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

#include "keyboard_map.h"
#include "virtual_key.h"

class QKeyEvent;
class QWidget;

namespace calc::input {

// Sees every key-down meant for a control of the calculator's windows before that control does,
// and hands the window what the key means. The key goes on to the control unless its binding
// consumes it. The context-menu keys are the window's own: they go to `menuHandler` and no
// further, and so do the window's keys (WindowKeys) to `windowKeyHandler`.
class KeyPreview final : public QObject {
  public:
    using Handler = std::function<void(const KeyDecision&)>;
    using MenuHandler = std::function<void()>;
    using WindowKeyHandler = std::function<void(WindowKey)>;
    // A further window's (or a part's) own keys, seen before the calculator's: true when it took
    // the key.
    using OwnKeys = std::function<bool(const QKeyEvent&)>;

    KeyPreview(QWidget* window, Handler handler, MenuHandler menuHandler,
               WindowKeyHandler windowKeyHandler, ScanCodes scanCodes = ScanCodesOfThisPlatform());
    ~KeyPreview() override;
    KeyPreview(const KeyPreview&) = delete;
    KeyPreview& operator=(const KeyPreview&) = delete;

    // Keys typed in `window`, a further window or a part of one, work the calculator as in the
    // first window, once `ownKeys` has passed them on.
    void AddWindow(QWidget* window, OwnKeys ownKeys);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Watched {
        QPointer<QWidget> window;
        OwnKeys ownKeys;
    };
    // The watched window that `watched` is the key's receiver in, or null.
    const Watched* ReceivedIn(const QObject* watched) const;

    std::vector<Watched> windows_;
    Handler handler_;
    MenuHandler menuHandler_;
    WindowKeyHandler windowKeyHandler_;
    ScanCodes scanCodes_;
};

}  // namespace calc::input
