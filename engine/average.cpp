#include "average.h"

#include "fault.h"
#include "value_format.h"

namespace calc {

void AverageCommand(EngineState& s) {
    if (s.AverageState == 0) {
        s.AverageState = 1;
        s.AverageCount = 0;
        s.AverageSamples.assign(1, 0);  // the free place for the first sample
        return;
    }
    s.AverageState = 0;
    s.Accumulator = 0;
    if (s.AverageCount <= 0) return;
    for (std::int32_t i = 0; i < s.AverageCount; ++i)
        s.Accumulator = CheckedAdd(s.Accumulator, s.AverageSamples[i]);
    s.Accumulator = CheckedDiv(s.Accumulator, s.AverageCount);
    ShowResult(s);
}

void AppendAverageSample(EngineState& s) {
    if (s.AverageState == 0) return;
    s.AverageSamples[s.AverageCount] = s.Accumulator;
    ++s.AverageCount;
    s.AverageSamples.resize(s.AverageCount + 1);
}

void StepAverageBlink(EngineState& s) {
    if (s.AverageState == 1) {
        s.AverageState = 2;
    } else if (s.AverageState == 2) {
        s.AverageState = 1;
    }
}

}  // namespace calc
