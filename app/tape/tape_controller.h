#pragma once

#include <QObject>

#include "clipboard.h"
#include "commands.h"
#include "engine_state.h"
#include "tape_record.h"

class QWidget;

namespace calc::input {
class KeyPreview;
}

namespace calc::app {

class TapeModel;
class TapeWindow;

// The tape beside the calculator window. It writes the lines of every command from the start,
// but builds its window only when the tape is first opened. The open tape stands against the
// calculator's right edge (or left, where the screen has no room), as high as the calculator;
// it hides with the calculator and comes back with it. Keys typed in it work the calculator
// through the calculator's key preview.
class TapeController final : public QObject {
  public:
    TapeController(QWidget& calculator, input::KeyPreview& keys);

    // Runs the command as RunCommand does and writes its lines. The open list shows them after
    // the calculator's display has been repainted.
    CommandOutcome Run(Command command, EngineState& state, Clipboard& clipboard);

    bool IsOpen() const { return open_; }
    void Toggle();
    void Open();
    void Close();
    // Null until the tape is first opened.
    TapeWindow* window() const { return window_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

  private:
    void Build();
    void ShowBesideCalculator();
    void Closed();
    void Clear();

    QWidget& calculator_;
    input::KeyPreview& keys_;
    TapeRecord record_;
    TapeModel* model_ = nullptr;
    TapeWindow* window_ = nullptr;
    bool open_ = false;
    // Lines written but not yet in the list.
    TapeChange unshown_;
    bool updatePosted_ = false;
};

}  // namespace calc::app
