// What a key that ran to its end may change: every field outside its own is left as it was.

#include "rules.h"

namespace calc::fuzz {

void ExpectOnlyChanged(Verdict& v, const KeyContext& k, unsigned mayChange) {
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    auto keep = [&](unsigned field, bool same, std::string_view rule) {
        if (!(mayChange & field)) v(same, rule);
    };
    keep(kX, a.Accumulator == b.X, "the key changed Accumulator");
    keep(kY, a.Operand == b.Y, "the key changed Operand");
    keep(kM, a.MemoryValue == b.M, "the key changed MemoryValue");
    keep(kPending, a.PendingOp == b.PendingOp, "the key changed PendingOp");
    keep(kOperatorPressed, a.OperatorPressed == b.OperatorPressed,
         "the key changed OperatorPressed");
    keep(kResultShown, a.ResultShown == b.ResultShown, "the key changed ResultShown");
    keep(kRadian, a.RadianMode == b.RadianMode, "the key changed RadianMode");
    keep(kAverage,
         a.AverageState == b.AverageState && a.AverageCount == b.AverageCount &&
             a.AverageSamples.size() == b.SampleSlots,
         "the key changed the average mode");
    keep(kDisplay, a.DisplayText == b.DisplayText, "the key changed DisplayText");
    keep(kColour, a.Colour == b.Colour, "the key changed the colour");
}

}  // namespace calc::fuzz
