#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace calc::input {

KeyPreview::KeyPreview(QWidget* window, Handler handler, MenuHandler menuHandler,
                       WindowKeyHandler windowKeyHandler, ScanCodes scanCodes)
    : QObject(window),
      windows_{{window, nullptr}},
      handler_(std::move(handler)),
      menuHandler_(std::move(menuHandler)),
      windowKeyHandler_(std::move(windowKeyHandler)),
      scanCodes_(scanCodes) {
    // Key events go to the focused control first and climb to its parents only when ignored, so
    // the preview has to watch the application's events and pick those of its windows.
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void KeyPreview::AddWindow(QWidget* window, OwnKeys ownKeys) {
    windows_.push_back({window, std::move(ownKeys)});
}

const KeyPreview::Watched* KeyPreview::ReceivedIn(const QObject* watched) const {
    // The newest first: a part of a window, added after it, takes the keys sent into it.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        const Watched& w = *it;
        const QWidget* window = w.window.data();
        if (window == nullptr) continue;
        // Only the control the key was sent to; not again for each parent the key climbs to.
        const QWidget* receiver = window->focusWidget() ? window->focusWidget() : window;
        if (watched == receiver) return &w;
    }
    return nullptr;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const Watched* window = ReceivedIn(watched);
    if (window == nullptr) return false;

    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (window->ownKeys && window->ownKeys(key)) return true;
    if (IsContextMenuKey(key)) {
        menuHandler_();
        return true;
    }
    const int code = VirtualKeyOf(key, scanCodes_);
    const Modifiers modifiers = ModifiersOf(key);
    if (const auto windowKey = WindowKeyOf(code, modifiers)) {
        windowKeyHandler_(*windowKey);
        return true;
    }
    const auto decision = DecideKey(code, modifiers);
    if (!decision) return false;
    handler_(*decision);
    return decision->binding != nullptr && decision->binding->consumes;
}

}  // namespace calc::input
