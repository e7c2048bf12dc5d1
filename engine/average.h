#pragma once

#include "engine_state.h"

namespace calc {

// Starts collecting results when average mode is off; ends it and shows the mean otherwise.
void AverageCommand(EngineState& s);
// The step of "=" that appends Accumulator to the samples while the mode collects.
void AppendAverageSample(EngineState& s);

}  // namespace calc
