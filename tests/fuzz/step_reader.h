#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "commands.h"

namespace calc::fuzz {

// One step of a fuzz input.
struct Step {
    enum class Kind { Key, Clip, Tick };
    Kind kind = Kind::Key;
    const CommandInfo* command = nullptr;  // Key: the command pressed
    std::string clipText;                  // Clip: the text another program puts on the clipboard
};

// Reads a fuzz input as one step per line, so that a finding is a readable key sequence:
//   "clip:TEXT"  puts TEXT on the clipboard; "\n", "\r", "\t", "\0", "\\" and "\xHH" escape the
//                bytes a line cannot hold, any other byte stands for itself;
//   "tick"       one tick of the status line, which flips a collecting average state 1 <-> 2;
//   a token      the engine command of that name ("7", "+", "ArcSin", ...);
//   other text   the command that a hash of its bytes picks, so that every mutation still
//                presses keys;
//   empty line   nothing.
class StepReader {
  public:
    explicit StepReader(std::string_view input) : input_(input) {}

    // False at the end of the input.
    bool Next(Step& step);

    // The input read so far: replaying it repeats the steps returned.
    std::string_view Consumed() const { return input_.substr(0, offset_); }

  private:
    std::string_view input_;
    std::size_t offset_ = 0;
};

// The bytes a "clip:" line stands for.
std::string UnescapeClipText(std::string_view escaped);

// The "clip:" line that stands for text (the inverse of UnescapeClipText).
std::string EscapeClipText(std::string_view text);

}  // namespace calc::fuzz
