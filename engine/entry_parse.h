#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine_state.h"

namespace calc {

// The display's number syntax; nullopt when the text is no valid number.
std::optional<Extended> ParseExtended(std::string_view text);

struct IntegerReading {
    std::int32_t value;      // on an error: the value of the digits read before it
    std::size_t errorIndex;  // 0 when the whole text was read, else the 1-based offending index
};
IntegerReading ParseInteger(std::string_view text);

void ShowInteger(EngineState& s, std::int32_t value);

// Copies a display that is not empty into ScratchText without its leading blanks; false when the
// display is empty or blank, and ScratchText is then left as it was or empty.
bool LoadScratchText(EngineState& s);

// Rewrites a hexadecimal entry ("$1F", "1Fh", "1F") as the decimal integer it stands for.
void NormalizeEntry(EngineState& s);

// Normalizes and reads the display into reg (a register of s). On failure shows the unpadded
// "0" and returns false; the caller then stops.
bool ReadEntry(EngineState& s, Extended& reg);

}  // namespace calc
