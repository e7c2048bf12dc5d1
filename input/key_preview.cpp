#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace calc::input {

KeyPreview::KeyPreview(QWidget* window, Handler handler, MenuHandler menuHandler,
                       ScanCodes scanCodes)
    : QObject(window),
      window_(window),
      handler_(std::move(handler)),
      menuHandler_(std::move(menuHandler)),
      scanCodes_(scanCodes) {
    // Key events go to the focused control first and climb to its parents only when ignored, so
    // the preview has to watch the application's events and pick those of this window.
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // Only the control the key was sent to; not again for each parent the key climbs to.
    QWidget* receiver = window_->focusWidget() ? window_->focusWidget() : window_;
    if (watched != receiver) return false;

    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsContextMenuKey(key)) {
        menuHandler_();
        return true;
    }
    const auto decision = DecideKey(VirtualKeyOf(key, scanCodes_), ModifiersOf(key));
    if (!decision) return false;
    handler_(*decision);
    return decision->binding != nullptr && decision->binding->consumes;
}

}  // namespace calc::input
