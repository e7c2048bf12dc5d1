#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "clipboard.h"
#include "commands.h"
#include "engine_state.h"

namespace calc {

// The tape: a line for each step the calculator computed, as a desk adding machine prints it.
// A line is data (what kind of step, its numbers as the display showed them, the key that named
// it); FormatTapeLine renders it with the words of a language.

enum class TapeKind : std::uint8_t {
    Fold,      // "2 + 3 = 5": the pending operation completed, left to right
    Percent,   // "200 × 5 % = 10"
    Function,  // "√(9) = 3", "Sin(30°) = 0,5", "Hex(255) = 000000FFh"
    Constant,  // "π = 3,1415926535897932"
    Memory,    // "Memory + 5 = 15", "Memory - 5 = 10", "Memory = 0"
    Value,     // "Value 2 = 4": a result added to the series being averaged, as the 2nd
    Average,   // "Average of 3 = 4": the end of a series
    Break,     // the empty line that closes a calculation after "="
};

// Which number of a trigonometric line is an angle, and so carries the angle unit.
enum class TapeAngle : std::uint8_t { None, Argument, Result };

struct TapeLine {
    TapeKind kind = TapeKind::Break;
    // The key whose caption names the step: the operator of a fold or percent (Add, Multiply,
    // Power, ...), the function, the constant, the memory key; unused for Value, Average and
    // Break.
    Command key = Command::Equals;
    std::string first;   // the first operand, the function's argument, the value's place in the
                         // series or the average's count
    std::string second;  // the second operand of a fold, percent or memory step
    std::string result;  // the value that resulted; empty when the step faulted
    std::string fault;   // the error box text of a fault ("Floating point division by zero.")
    TapeAngle angle = TapeAngle::None;
    bool radians = false;  // the angle unit, where angle is not None

    bool operator==(const TapeLine&) const = default;
};

// The words of the tape in one language. The defaults are the program's own (English) texts;
// the window supplies translated ones.
struct TapeWords {
    std::string degrees = "°";                // after an angle in degrees
    std::string radians = " rad";             // after an angle in radians
    std::string memory = "Memory";            // the register, in memory lines
    std::string value = "Value %1";           // %1 is the value's place in the series
    std::string averageOf = "Average of %1";  // %1 is the number of results averaged
    // Translates the error box text of a fault; the text itself when empty.
    std::function<std::string(std::string_view)> fault;
};

// A line as text: "<step> = <result>", or "<step>: <fault>" for a fault, or "" for a break.
std::string FormatTapeLine(const TapeLine& line, const TapeWords& words = {});

// What the tape needs of the state before a command.
struct TapeBefore {
    Extended Accumulator = 0, Operand = 0, MemoryValue = 0;
    PendingOpCode PendingOp = opNone;
    bool OperatorPressed = false, ResultShown = false, RadianMode = false;
    std::uint8_t AverageState = 0;
    std::int32_t AverageCount = 0;
    std::string DisplayText;

    static TapeBefore Of(const EngineState& s);
};

// How a command changed the tape's lines: dropped from the top, then added at the bottom.
struct TapeChange {
    std::size_t dropped = 0;
    std::size_t added = 0;
};

class Tape {
  public:
    // The most lines kept; the oldest go first.
    static constexpr std::size_t kMaxLines = 10000;

    // Writes the lines of one command, from the state before it, the state after it and its
    // outcome (the error box text of a fault).
    TapeChange Record(Command command, const TapeBefore& before, const EngineState& after,
                      const CommandOutcome& outcome);

    const std::deque<TapeLine>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

  private:
    void Add(TapeLine line, TapeChange& change);

    std::deque<TapeLine> lines_;
};

// RunCommand, with the command's lines written on the tape.
CommandOutcome RunCommandOnTape(Command command, EngineState& s, Clipboard& clipboard, Tape& tape,
                                TapeChange* change = nullptr);

}  // namespace calc
