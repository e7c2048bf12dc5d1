#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine.h"

namespace calc {

// The key tokens by which calc-keys, the tests and the fuzz inputs drive the engine: the name of a
// command ("7", "+", "ArcSin", ...), or "clip:TEXT", which puts TEXT on the clipboard as another
// program would.

// The text a "clip:" token puts on the clipboard; nothing for any other token.
std::optional<std::string_view> ClipTokenText(std::string_view token);

// The "clip:" token of a text.
std::string ClipToken(std::string_view text);

// A command's name or a "clip:" token.
bool IsKeyToken(std::string_view token);

// Presses one token on the engine: a "clip:" token fills the clipboard, a command runs and gives
// the text of its error box, if it faulted, and writes its lines on the tape, if one is given.
// Throws std::invalid_argument for an unknown token.
CommandOutcome PressToken(std::string_view token, EngineState& state, MemoryClipboard& clipboard,
                          Tape* tape = nullptr);

}  // namespace calc
