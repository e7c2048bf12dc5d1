#pragma once

#include "engine_state.h"

namespace calc {

// Converts the shown integer between decimal and hexadecimal text.
void ToggleHex(EngineState& s);

}  // namespace calc
