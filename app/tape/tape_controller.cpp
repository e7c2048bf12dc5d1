#include "tape_controller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "key_preview.h"
#include "tape_model.h"
#include "tape_placement.h"
#include "tape_window.h"

namespace calc::app {
namespace {

// Qt posts the windows' repaints at low priority; the list's update comes after them, so that a
// key reaches the display first.
constexpr int kAfterRepaints = Qt::LowEventPriority - 1;

}  // namespace

TapeController::TapeController(QWidget& calculator, input::KeyPreview& keys)
    : QObject(&calculator), calculator_(calculator), keys_(keys) {
    calculator_.installEventFilter(this);
}

CommandOutcome TapeController::Run(Command command, EngineState& state, Clipboard& clipboard) {
    TapeChange change;
    CommandOutcome outcome = record_.Run(command, state, clipboard, change);
    if (model_ != nullptr && (change.dropped > 0 || change.added > 0)) {
        unshown_.dropped += change.dropped;
        unshown_.added += change.added;
        if (!updatePosted_) {
            updatePosted_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), kAfterRepaints);
        }
    }
    return outcome;
}

void TapeController::customEvent(QEvent* event) {
    if (event->type() != QEvent::User) return;
    updatePosted_ = false;
    const TapeChange change = std::exchange(unshown_, {});
    model_->Changed(static_cast<int>(change.dropped), static_cast<int>(change.added));
}

void TapeController::Toggle() {
    if (open_) {
        Close();
    } else {
        Open();
    }
}

void TapeController::Open() {
    if (window_ == nullptr) Build();
    open_ = true;
    if (!calculator_.isVisible()) return;
    ShowBesideCalculator();
    window_->activateWindow();
}

void TapeController::Close() {
    if (window_ != nullptr) window_->close();
}

void TapeController::Build() {
    model_ = new TapeModel(record_, this);
    window_ = new TapeWindow(*model_, &calculator_);
    window_->setFixedHeight(calculator_.height());
    connect(window_, &TapeWindow::closed, this, &TapeController::Closed);
    connect(window_, &TapeWindow::clearRequested, this, &TapeController::Clear);
    keys_.AddWindow(window_,
                    [window = window_](const QKeyEvent& key) { return window->TakeKey(key); });
}

void TapeController::ShowBesideCalculator() {
    const QRect calculatorFrame = calculator_.frameGeometry();
    // Until it is first shown the tape's frame is not known; the calculator's is the best guess.
    const QSize frameMargins = calculatorFrame.size() - calculator_.size();
    const QSize tapeFrame =
        window_->isVisible() ? window_->frameGeometry().size() : window_->size() + frameMargins;
    const QScreen* screen = calculator_.screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : calculatorFrame;
    window_->move(TapePosition(calculatorFrame, tapeFrame, available));
    window_->show();
    window_->raise();
}

void TapeController::Closed() {
    open_ = false;
    if (calculator_.isVisible()) calculator_.activateWindow();
}

void TapeController::Clear() {
    record_.Clear();
    unshown_ = {};
    model_->Cleared();
}

bool TapeController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &calculator_ || window_ == nullptr) return false;
    if (event->type() == QEvent::Hide) {
        window_->hide();
    } else if (event->type() == QEvent::Show && open_ && !window_->isVisible()) {
        window_->show();
    }
    return false;
}

}  // namespace calc::app
