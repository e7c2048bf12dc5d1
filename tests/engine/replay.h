#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine.h"

namespace calc::testing {

// A fresh engine driven by key tokens, as the keypad would press them.
struct Replay {
    EngineState state;
    MemoryClipboard clipboard;
    std::optional<std::string> error;  // the error-box text of the last key that faulted
    Tape tape;                         // the lines of the keys pressed

    // Presses the blank-separated key tokens (key_token.h).
    Replay& Keys(std::string_view tokens);
    Replay& Key(const std::string& token);
    // The display text without its padding.
    std::string Shown() const;
    // The tape's lines in the program's own words, each ended by a line end.
    std::string TapeText() const;
};

Replay Play(std::string_view tokens);

// A text right-justified in the 21 columns of the display.
std::string Padded(std::string_view text);

}  // namespace calc::testing
