#pragma once

#include "engine_state.h"

namespace calc {

// Starts collecting results when average mode is off; ends it and shows the mean otherwise.
void AverageCommand(EngineState& s);
// The step of "=" that appends Accumulator to the samples while the mode collects.
void AppendAverageSample(EngineState& s);
// One tick of the status line: while the mode collects it moves between its two phases, 1 to 2
// and 2 back to 1, which blink the Avr key; off (0) stays off.
void StepAverageBlink(EngineState& s);

}  // namespace calc
