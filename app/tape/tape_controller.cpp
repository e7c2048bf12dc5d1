#include "tape_controller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

#include "key_preview.h"
#include "tape_model.h"
#include "tape_panel.h"

namespace calc::app {
namespace {

// Qt posts the windows' repaints at low priority; the list's update comes after them, so that a
// key reaches the display first.
constexpr int kAfterRepaints = Qt::LowEventPriority - 1;

}  // namespace

TapeController::TapeController(QWidget& calculator, input::KeyPreview& keys, WindowHooks hooks)
    : QObject(&calculator),
      calculator_(calculator),
      keys_(keys),
      hooks_(std::move(hooks)),
      calculatorWidth_(calculator.width()) {}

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
    if (event->type() == QEvent::User) ShowUnshown();
}

// The list takes the lines written since it last did: when the posted update comes, or at once
// when the tape is about to read its lines (to copy, save or use them).
void TapeController::ShowUnshown() {
    updatePosted_ = false;
    const TapeChange change = std::exchange(unshown_, {});
    if (change.dropped > 0 || change.added > 0) {
        panel_->KeepingView([this, change] {
            model_->Changed(static_cast<int>(change.dropped), static_cast<int>(change.added));
        });
    }
}

bool TapeController::HasFocus() const {
    return panel_ != nullptr && panel_->isAncestorOf(calculator_.focusWidget());
}

void TapeController::Toggle() {
    if (open_) {
        Close();
    } else {
        Open();
    }
}

void TapeController::Open() {
    if (open_) return;
    if (panel_ == nullptr) Build();
    open_ = true;
    SetWindowWidth();
    panel_->show();
    panel_->setFocus(Qt::OtherFocusReason);
}

void TapeController::Close() {
    if (!open_) return;
    open_ = false;
    // The focus goes back to the calculator before the panel that has it is hidden.
    if (HasFocus()) hooks_.focusCalculator();
    panel_->hide();
    SetWindowWidth();
}

// The window stays fixed in size, so that tiling window managers keep it floating.
void TapeController::SetWindowWidth() {
    calculator_.setFixedSize(calculatorWidth_ + (open_ ? TapePanel::kWidth : 0),
                             calculator_.height());
}

void TapeController::Build() {
    model_ = new TapeModel(record_, this);
    panel_ = new TapePanel(*model_, hooks_.inOrder, &calculator_);
    panel_->setGeometry(calculatorWidth_, 0, TapePanel::kWidth, calculator_.height());
    connect(panel_, &TapePanel::closeRequested, this, &TapeController::Close);
    connect(panel_, &TapePanel::clearRequested, this, &TapeController::Clear);
    connect(panel_, &TapePanel::aboutToRead, this, &TapeController::ShowUnshown);
    connect(panel_, &TapePanel::useResultRequested, this, [this](int row) {
        if (const auto result = record_.Result(row)) hooks_.useResult(*result);
    });
    // Added after the calculator, so the tape's own keys are seen first while it has the focus.
    keys_.AddWindow(panel_, [panel = panel_](const QKeyEvent& key) { return panel->TakeKey(key); });
}

void TapeController::Clear() {
    record_.Clear();
    unshown_ = {};
    model_->Cleared();
}

}  // namespace calc::app
