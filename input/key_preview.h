#pragma once

#include <QObject>

#include <functional>

#include "keyboard_map.h"
#include "virtual_key.h"

class QWidget;

namespace calc::input {

// Sees every key-down meant for a control of one window before that control does, and hands the
// window what the key means. The key goes on to the control unless its binding consumes it. The
// context-menu keys are the window's own: they go to `menuHandler` and no further.
class KeyPreview final : public QObject {
  public:
    using Handler = std::function<void(const KeyDecision&)>;
    using MenuHandler = std::function<void()>;

    KeyPreview(QWidget* window, Handler handler, MenuHandler menuHandler,
               ScanCodes scanCodes = ScanCodesOfThisPlatform());
    ~KeyPreview() override;
    KeyPreview(const KeyPreview&) = delete;
    KeyPreview& operator=(const KeyPreview&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    Handler handler_;
    MenuHandler menuHandler_;
    ScanCodes scanCodes_;
};

}  // namespace calc::input
