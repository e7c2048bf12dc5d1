#pragma once

#include <QString>

#include <optional>

#include "clipboard.h"
#include "commands.h"
#include "engine_state.h"
#include "tape.h"

namespace calc::app {

// The engine's tape as the window keeps it: the lines as data, written as commands run, and
// each rendered in the user's language only when it is shown, copied or saved.
class TapeRecord {
  public:
    TapeRecord();

    // Runs the command as RunCommand does and writes its lines.
    CommandOutcome Run(Command command, EngineState& state, Clipboard& clipboard,
                       TapeChange& change);

    int Count() const;
    QString Line(int row) const;
    // The line's result as the display showed it; nothing for a fault's line or a break.
    std::optional<QString> Result(int row) const;
    void Clear() { tape_.Clear(); }

  private:
    Tape tape_;
    TapeWords words_;
};

}  // namespace calc::app
