// The rules that hold between any two keys, whatever happened before.

#include <cmath>

#include "rules.h"

namespace calc::fuzz {

std::string EngineChecker::CheckState(const EngineState& s) {
    Verdict v;
    // The codes stay those of the operations and the average phases.
    v(s.PendingOp >= opNone && s.PendingOp <= opIntMod, "PendingOp outside 0..8");
    v(s.AverageState <= 2, "AverageState outside 0..2");
    v(s.Colour == DisplayColour::Lime || s.Colour == DisplayColour::Green, "no display colour");
    // While collecting, the sample list keeps a free place for the next sample.
    if (s.AverageState != 0) {
        v(s.AverageCount >= 0 &&
              s.AverageSamples.size() == static_cast<std::size_t>(s.AverageCount) + 1,
          "while collecting, the samples are not AverageCount + 1 long");
    }
    // A fault stops a step before its result is stored: no register holds an infinity or NaN.
    v(std::isfinite(s.Accumulator), "Accumulator is not finite");
    v(std::isfinite(s.Operand), "Operand is not finite");
    v(std::isfinite(s.MemoryValue), "MemoryValue is not finite");
    return std::move(v).Result();
}

}  // namespace calc::fuzz
