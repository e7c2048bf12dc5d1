#pragma once

#include <QObject>
#include <QString>

#include <functional>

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
class TapePanel;

// The tape, a part of the calculator's window: opened, it widens the window by its fixed width
// and stands to the right of the unchanged calculator; closed, it gives the width back. So it
// moves, hides and comes back with the window. It writes the lines of every command from the
// start, but builds its panel only when the tape is first opened. Keys typed in it work the
// calculator through the window's key preview.
class TapeController final : public QObject {
  public:
    // What the tape needs of the window it is a part of.
    struct WindowHooks {
        // Runs a handler of the window's input in its turn.
        std::function<void(std::function<void()>)> inOrder;
        // Puts a line's result into the display as a paste of that text would.
        std::function<void(const QString& result)> useResult;
        // Gives the calculator's part the focus, as after any of its keys.
        std::function<void()> focusCalculator;
    };

    TapeController(QWidget& calculator, input::KeyPreview& keys, WindowHooks hooks);

    // Runs the command as RunCommand does and writes its lines. The open list shows them after
    // the calculator's display has been repainted.
    CommandOutcome Run(Command command, EngineState& state, Clipboard& clipboard);

    bool IsOpen() const { return open_; }
    void Toggle();
    void Open();
    void Close();
    // Whether a control of the tape has the keyboard focus.
    bool HasFocus() const;
    // Null until the tape is first opened.
    TapePanel* panel() const { return panel_; }

  protected:
    void customEvent(QEvent* event) override;

  private:
    void Build();
    void SetWindowWidth();
    void ShowUnshown();
    void Clear();

    QWidget& calculator_;
    input::KeyPreview& keys_;
    WindowHooks hooks_;
    // The calculator's own width, the window's with the tape closed.
    int calculatorWidth_;
    TapeRecord record_;
    TapeModel* model_ = nullptr;
    TapePanel* panel_ = nullptr;
    bool open_ = false;
    // Lines written but not yet in the list.
    TapeChange unshown_;
    bool updatePosted_ = false;
};

}  // namespace calc::app
