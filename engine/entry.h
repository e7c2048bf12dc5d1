#pragma once

#include "engine_state.h"

namespace calc {

// Common first step of the keys that begin or extend a number.
void StartNewEntry(EngineState& s);
// Right-justifies DisplayText to the display width with blanks.
void PadDisplay(EngineState& s);

void EnterDigit(EngineState& s, char digit);  // "0".."9", "A".."F"
void EnterPoint(EngineState& s);
void EnterExponent(EngineState& s);
void EnterHexPrefix(EngineState& s);
void EnterHexSuffix(EngineState& s);
void ClearAll(EngineState& s);
void Backspace(EngineState& s);

}  // namespace calc
