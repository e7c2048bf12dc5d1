#include "modal_watchdog.h"

#include <QApplication>
#include <QMessageBox>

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

}  // namespace

void ModalWatchdog::OnTestStart(const ::testing::TestInfo&) {
    timer_ = new QTimer;
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, [] {
        const QString closed = CloseModalWindows();
        if (!closed.isEmpty()) {
            ADD_FAILURE() << "a modal window was still open after " << kPatienceMs
                          << " ms: " << closed.toStdString();
        }
    });
    timer_->start(kPatienceMs);
}

void ModalWatchdog::OnTestEnd(const ::testing::TestInfo&) {
    delete timer_;
    timer_ = nullptr;
}

}  // namespace calc::tests
