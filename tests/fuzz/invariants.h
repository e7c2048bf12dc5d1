#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clipboard.h"
#include "commands.h"
#include "engine_state.h"
#include "tape.h"

namespace calc::fuzz {

// What a key may change, and must leave, of the engine state. Before every key the checker takes
// a snapshot; after it, it compares the new state with the rules of that key: the flags and
// codes stay in range, the registers stay finite, a failed reading of the display shows the
// unpadded "0" and changes nothing else, a floating-point fault stops the key where it happened
// and leaves the rest as it was, and every shown value is what the formatter makes of its
// register. Each check returns an empty text when every rule holds, else the first rule broken.
class EngineChecker {
  public:
    // Rules that hold between any two keys, whatever happened before.
    static std::string CheckState(const EngineState& s);

    void BeforeKey(const EngineState& s, const Clipboard& clipboard);

    // After the command ran to its end (fault empty) or was stopped, as the text of the error
    // box that reports it tells. The rules of a command are those of its group in
    // the command table.
    std::string AfterKey(Command command, const EngineState& s, const Clipboard& clipboard,
                         const std::optional<std::string>& fault);

    // After the same key: the lines it wrote at the end of the tape (change). Every line's result
    // is a value the display showed at that step (the register for a memory line); a fault is
    // written as the step and the fault's text; only a completed "=" closes a calculation; keys
    // that compute nothing write nothing, and keys that compute write their line.
    std::string TapeAfterKey(Command command, const EngineState& s,
                             const std::optional<std::string>& fault, const Tape& tape,
                             TapeChange change) const;

    struct Snapshot {
        Extended X = 0, Y = 0, M = 0;
        PendingOpCode PendingOp = opNone;
        bool OperatorPressed = false, ResultShown = false, RadianMode = false;
        std::uint8_t AverageState = 0;
        std::int32_t AverageCount = 0;
        std::size_t SampleSlots = 0;
        std::string DisplayText;
        DisplayColour Colour = DisplayColour::Lime;
        std::string ClipboardText;
    };
    static Snapshot Capture(const EngineState& s);
    static std::string Describe(const Snapshot& snapshot);

    // The state before the last key, for a report.
    const Snapshot& Before() const { return before_; }

  private:
    Snapshot before_;
    // Set once a paste has brought in a text that no key could type: from then on the display
    // may hold any byte anywhere.
    bool foreignText_ = false;
};

}  // namespace calc::fuzz
