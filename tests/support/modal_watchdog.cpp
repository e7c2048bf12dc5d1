#include "modal_watchdog.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace calc::tests {
namespace {

// Closes every modal window, innermost first; says what they were.
QString CloseModalWindows() {
    QStringList closed;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        const auto* box = qobject_cast<const QMessageBox*>(modal);
        closed.append(
            QStringLiteral("\"%1\"%2")
                .arg(modal->windowTitle(),
                     box ? QStringLiteral(" saying \"%1\"").arg(box->text()) : QString()));
        modal->close();
        // A window that refuses to close would keep the loop going.
        if (modal->isVisible()) modal->hide();
    }
    return closed.join(QStringLiteral(", "));
}

// Starts the patience of each modal window as it is shown; a window still shown when its
// patience ends fails the test, and every modal window is closed.
class ModalWindowWatch final : public QObject {
  public:
    explicit ModalWindowWatch(int patienceMs) : patienceMs_(patienceMs) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal()) return false;
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, this,
                         [timer, patience = patienceMs_, shown = QPointer<QWidget>(window)] {
                             timer->deleteLater();
                             if (!shown || !shown->isVisible()) return;
                             ADD_FAILURE()
                                 << "a modal window was still open " << patience
                                 << " ms after it was shown: " << CloseModalWindows().toStdString();
                         });
        timer->start(patienceMs_);
        return false;
    }

  private:
    int patienceMs_;
};

}  // namespace

ModalWatchdog::~ModalWatchdog() {
    delete watch_;
}

void ModalWatchdog::OnTestStart(const ::testing::TestInfo&) {
    watch_ = new ModalWindowWatch(patienceMs_);
    qApp->installEventFilter(watch_);
}

void ModalWatchdog::OnTestEnd(const ::testing::TestInfo&) {
    // Its timers go with it: a window left from one test does not fail the next.
    delete watch_;
    watch_ = nullptr;
}

}  // namespace calc::tests
