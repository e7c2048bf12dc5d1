#pragma once

#include "engine_state.h"

namespace calc {

void MemoryClear(EngineState& s);
void MemoryRecall(EngineState& s);
void MemoryAdd(EngineState& s);
void MemorySubtract(EngineState& s);
// The keyboard's Delete: clears the memory register, then the calculator.
void ClearMemoryAndAll(EngineState& s);

}  // namespace calc
