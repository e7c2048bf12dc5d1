// The two ways a key stops early: a display that does not read, and a floating-point fault.

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

namespace {

// The error box text of each fault: its message with the closing period.
unsigned FaultBitOf(const std::string& text) {
    if (text == std::string(kOverflow) + ".") return kOverflowFault;
    if (text == std::string(kInvalidOperation) + ".") return kInvalidFault;
    if (text == std::string(kDivisionByZero) + ".") return kDivisionFault;
    return 0;
}

// The faults the key may raise from the state before it.
unsigned FaultsAllowed(const KeyContext& k) {
    const Snapshot& b = k.before;
    const Reading& r = k.reading;
    switch (k.key.command) {
        case Command::Minus:
            return IsSignOfMinus(b) ? 0 : FoldFaults(b.PendingOp, FoldOperand(r));
        case Command::Equals:
            return FoldFaults(b.PendingOp, FoldOperand(r));
        case Command::Percent:
            return b.PendingOp == opMultiply || b.PendingOp == opDivide ? kOverflowFault : 0;
        case Command::MemoryAdd:
        case Command::MemorySubtract:
            return kOverflowFault;
        case Command::Average:
            return b.AverageState != 0 ? kOverflowFault : 0;
        default:
            break;
    }
    switch (k.key.group) {
        case CommandGroup::Operator:
            return FoldFaults(b.PendingOp, FoldOperand(r));
        case CommandGroup::Function:
            return FunctionFaults(k.key.command, r.value.value_or(0), b.RadianMode);
        default:
            return 0;
    }
}

}  // namespace

// A reading that fails shows the unpadded "0" and stops the key: only what the key did before
// the reading stays.
void ExpectFailedReading(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const Reading& r = k.reading;
    const EngineState& a = k.after;
    v(a.DisplayText == "0", "a failed reading does not show the unpadded 0");
    v(a.Accumulator == r.x0 && a.Operand == r.y0, "a failed reading changed a register");
    v(a.MemoryValue == b.M, "a failed reading changed MemoryValue");
    v(a.PendingOp == b.PendingOp && a.OperatorPressed == b.OperatorPressed &&
          a.ResultShown == r.resultShown0,
      "a failed reading changed a flag");
    // % and X^Y set lime when their reading fails.
    const bool lime = k.key.command == Command::Percent || k.key.command == Command::Power;
    v(a.Colour == (lime ? DisplayColour::Lime : b.Colour), "a failed reading set the wrong colour");
    v(a.AverageCount == b.AverageCount && a.AverageSamples.size() == b.SampleSlots,
      "a failed reading changed the average samples");
}

// A floating-point fault is one the key can raise in that state, reported with its error box
// text; it stops the key where it happened and leaves the flags, the colour, the memory and the
// samples as they were, and the value read and the entry on show.
void ExpectFault(Verdict& v, const KeyContext& k, const std::string& errorText) {
    const Snapshot& b = k.before;
    const Reading& r = k.reading;
    const EngineState& a = k.after;
    const unsigned bit = FaultBitOf(errorText);
    if (!v(bit != 0, "the key stopped with a failure that is no floating-point fault")) return;
    v((FaultsAllowed(k) & bit) != 0, "the key raised a fault it cannot raise here");

    v(a.MemoryValue == b.M, "a fault changed MemoryValue");
    v(a.PendingOp == b.PendingOp && a.OperatorPressed == b.OperatorPressed &&
          a.ResultShown == r.resultShown0,
      "a fault changed a flag");
    v(a.Colour == b.Colour, "a fault changed the colour");
    v(a.RadianMode == b.RadianMode, "a fault changed RadianMode");
    const bool average = k.key.group == CommandGroup::Average;
    if (average) {
        v(a.AverageState == 0, "a fault while averaging left the mode on");
        v(a.AverageCount == b.AverageCount && a.AverageSamples.size() == b.SampleSlots,
          "a fault while averaging changed the samples");
    } else {
        v(a.AverageState == b.AverageState && a.AverageCount == b.AverageCount &&
              a.AverageSamples.size() == b.SampleSlots,
          "a fault changed the average mode");
    }

    if (r.reads) {
        v(a.DisplayText == r.normalized, "a fault did not leave the entry on the display");
        if (!v(r.value.has_value(), "a fault after a failed reading")) return;
        if (r.intoOperand) {
            v(a.Operand == *r.value, "a fault lost the value read into Operand");
            v(a.Accumulator == r.x0, "a fault changed Accumulator");
        } else {
            v(a.Accumulator == *r.value, "a fault lost the value read into Accumulator");
            v(a.Operand == r.y0, "a fault changed Operand");
        }
    } else {
        v(a.DisplayText == b.DisplayText, "a fault changed the display");
        if (!average) v(a.Accumulator == r.x0, "a fault changed Accumulator");
        v(a.Operand == r.y0, "a fault changed Operand");
    }
}

}  // namespace calc::fuzz
