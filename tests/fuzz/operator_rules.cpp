// The binary operators, minus as a sign, = and %.

#include <cmath>

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

unsigned FoldFaults(PendingOpCode pending, Extended y) {
    switch (pending) {
        case opNone:
            return 0;
        case opAdd:
        case opSubtract:
        case opMultiply:
            return kOverflowFault;
        case opDivide:
            return y == 0 ? kDivisionFault : kOverflowFault;
        case opPower:
            return kOverflowFault | kInvalidFault | kDivisionFault;
        case opLogBase:
            return kInvalidFault | kDivisionFault;
        case opIntDiv:
        case opIntMod:
            return nearbyintl(y) == 0 ? kDivisionFault : kInvalidFault;
    }
    return 0;
}

// A division by zero is reported, never shown as if X were the result.
bool FoldMustFault(PendingOpCode pending, Extended y) {
    return (pending == opDivide && y == 0) ||
           ((pending == opIntDiv || pending == opIntMod) && nearbyintl(y) == 0);
}

Extended FoldOperand(const Reading& r) {
    return r.intoOperand && r.value ? *r.value : r.y0;
}

namespace {

// An operator completes the pending operation, shows the running value in green and waits for
// its second operand; on two zeros the entry stays as typed.
void ExpectOperator(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const Reading& r = k.reading;
    const EngineState& a = k.after;
    v(!FoldMustFault(b.PendingOp, FoldOperand(r)), "a division by zero was not reported");
    v(a.OperatorPressed && !a.ResultShown && a.PendingOp == k.key.operation,
      "an operator key left the wrong flags");
    v(a.Colour == DisplayColour::Green, "an operator key did not set green");
    if (r.reads && r.intoOperand) {
        v(a.Operand == *r.value, "an operator key lost the value read into Operand");
    } else {
        v(a.Operand == r.y0, "an operator key changed Operand");
        if (b.PendingOp == opNone) {
            v(a.Accumulator == (r.reads ? *r.value : r.x0),
              "an operator key with nothing pending changed the value read");
        }
    }
    if (a.Accumulator == 0 && a.Operand == 0) {
        v(a.DisplayText == (r.reads ? r.normalized : b.DisplayText),
          "an operator key on zeros did not keep the entry");
    } else {
        ExpectShows(v, a.DisplayText, a.Accumulator);
    }
}

// Minus as a sign: the first character of a number or of its exponent, in lime.
void ExpectSignOfMinus(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    v(!a.OperatorPressed && !a.ResultShown, "the sign key left a flag set");
    v(a.Accumulator == b.X && a.Operand == b.Y, "the sign key changed a register");
    if (EndsWith(b.DisplayText, 'h')) {
        v(a.DisplayText == b.DisplayText && a.Colour == b.Colour && a.PendingOp == b.PendingOp,
          "the sign key after the suffix changed the display");
        return;
    }
    const bool exponent = EndsWith(b.DisplayText, 'e');
    v(a.DisplayText == (exponent ? Appended(b.DisplayText, '-') : Padded("-")),
      "the sign key typed the wrong text");
    v(a.PendingOp == (b.DisplayText.empty() ? opNone : b.PendingOp),
      "the sign key changed PendingOp");
    v(a.Colour == DisplayColour::Lime, "the sign key did not set lime");
}

// = completes the pending operation, shows the result in lime and adds it to a collecting
// average.
void ExpectEquals(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const Reading& r = k.reading;
    const EngineState& a = k.after;
    v(!FoldMustFault(b.PendingOp, FoldOperand(r)), "a division by zero was not reported");
    v(!a.OperatorPressed && a.ResultShown && a.PendingOp == opNone, "= left the wrong flags");
    v(a.Colour == DisplayColour::Lime, "= did not set lime");
    if (r.intoOperand) {
        v(a.Operand == *r.value, "= lost the value read into Operand");
    } else {
        v(a.Operand == b.Y, "= changed Operand");
        if (b.PendingOp == opNone) v(a.Accumulator == *r.value, "= changed the value read");
    }
    ExpectShows(v, a.DisplayText, a.Accumulator);
    if (b.AverageState != 0) {
        v(a.AverageCount == b.AverageCount + 1, "= did not add one sample");
        v(a.AverageCount >= 1 && a.AverageSamples[a.AverageCount - 1] == a.Accumulator,
          "the sample added is not the result");
    } else {
        v(a.AverageCount == b.AverageCount && a.AverageSamples.size() == b.SampleSlots,
          "= added a sample while the mode is off");
    }
}

// % computes only after x or / (not by zero) and keeps the operation pending; otherwise it
// only reads the entry.
void ExpectPercent(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const Reading& r = k.reading;
    const EngineState& a = k.after;
    const Extended x = r.intoOperand ? b.X : *r.value;
    const Extended y = r.intoOperand ? *r.value : b.Y;
    v(a.Operand == y, "% changed Operand");
    v(a.PendingOp == b.PendingOp, "% changed PendingOp");
    const bool computes = b.PendingOp == opMultiply || (b.PendingOp == opDivide && y != 0);
    if (computes) {
        v(a.OperatorPressed && a.ResultShown, "% left the wrong flags");
        v(a.Colour == DisplayColour::Lime, "% did not set lime");
        ExpectShows(v, a.DisplayText, a.Accumulator);
    } else {
        v(a.Accumulator == x, "% without x or / changed Accumulator");
        v(a.DisplayText == r.normalized, "% without x or / changed the display");
        v(a.OperatorPressed == b.OperatorPressed && a.ResultShown == b.ResultShown &&
              a.Colour == b.Colour,
          "% without x or / changed a flag or the colour");
    }
}

}  // namespace

void ExpectOperatorKey(Verdict& v, const KeyContext& k) {
    ExpectOnlyChanged(v, k, kX | kY | kEntryFlags | kDisplay | kColour);
    if (k.key.command == Command::Minus && IsSignOfMinus(k.before)) {
        ExpectSignOfMinus(v, k);
    } else {
        ExpectOperator(v, k);
    }
}

void ExpectResultKey(Verdict& v, const KeyContext& k) {
    if (k.key.command == Command::Equals) {
        ExpectOnlyChanged(v, k, kX | kY | kEntryFlags | kAverage | kDisplay | kColour);
        ExpectEquals(v, k);
    } else {
        ExpectOnlyChanged(v, k, kX | kY | kOperatorPressed | kResultShown | kDisplay | kColour);
        ExpectPercent(v, k);
    }
}

}  // namespace calc::fuzz
