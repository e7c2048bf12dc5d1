#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace calc::app {
namespace {

QRect CentredOnAvailableArea(QRect frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return frame;
    frame.moveCenter(screen->availableGeometry().center());
    return frame;
}

// Centres the window's frame once, when the window is first exposed: by then a window manager
// has put its frame around it, and the frame's size is known.
class FrameCentring final : public QObject {
  public:
    explicit FrameCentring(QWidget& window) : QObject(&window), window_(window) {
        window_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            const QRect frame = window_.frameGeometry();
            if (frame != window_.geometry()) window_.move(CentredOnAvailableArea(frame).topLeft());
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

void CentreOnAvailableArea(QWidget& window) {
    if (!QGuiApplication::primaryScreen()) return;
    window.move(CentredOnAvailableArea(window.rect()).topLeft());
    new FrameCentring(window);
}

}  // namespace calc::app
