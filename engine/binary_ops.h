#pragma once

#include "engine_state.h"

namespace calc {

// Completes the pending operation into Accumulator.
void FoldPending(EngineState& s);

void ApplyOperator(EngineState& s, PendingOpCode code);
void MinusKey(EngineState& s);
void Evaluate(EngineState& s);
void PercentKey(EngineState& s);

}  // namespace calc
