#include "binary_ops.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "average.h"
#include "entry.h"
#include "entry_parse.h"
#include "fault.h"
#include "value_format.h"

namespace calc {

namespace {

// Rounds to the nearest integer, ties to even, as a 64-bit signed integer.
std::int64_t RoundToInt64(Extended x) {
    const Extended r = nearbyintl(x);
    if (!(r >= -0x1p63L && r < 0x1p63L)) throw FloatFault(kInvalidOperation);
    return static_cast<std::int64_t>(r);
}

std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Div and Mod work on magnitudes and then apply the signs; the quotient of -2^63 by -1 wraps.
Extended IntegerDivision(Extended x, Extended y, bool remainder) {
    const std::int64_t ry = RoundToInt64(y);
    if (ry == 0) throw FloatFault(kDivisionByZero);
    const std::int64_t rx = RoundToInt64(x);
    const std::uint64_t ux = Magnitude(rx), uy = Magnitude(ry);
    std::uint64_t result;
    bool negative;
    if (remainder) {
        result = ux % uy;
        negative = rx < 0;
    } else {
        result = ux / uy;
        negative = (rx < 0) != (ry < 0);
    }
    if (negative) result = 0 - result;
    return static_cast<Extended>(static_cast<std::int64_t>(result));
}

bool IsInteger(Extended y) {
    return nearbyintl(y) == y;
}

Extended Power(Extended x, Extended y) {
    if (y == 0) return 1;
    if (x == 0 && y > 0) return 0;
    if (IsInteger(y) && fabsl(y) <= 2147483647.0L) {
        auto bits = static_cast<std::uint32_t>(fabsl(y));
        Extended result = 1;
        Extended factor = x;
        while (true) {
            if (bits & 1) result = CheckedMul(result, factor);
            bits >>= 1;
            if (bits == 0) break;
            factor = CheckedMul(factor, factor);
        }
        return y < 0 ? CheckedDiv(1, result) : result;
    }
    // x to the power y as 2 to the power (y * log2 x).
    return CheckedExp2(CheckedMul(y, CheckedLog2(x)));
}

Extended Folded(const EngineState& s) {
    const Extended x = s.Accumulator, y = s.Operand;
    switch (s.PendingOp) {
        case opAdd:
            return CheckedAdd(x, y);
        case opSubtract:
            return CheckedSub(x, y);
        case opMultiply:
            return CheckedMul(x, y);
        case opDivide:
            return CheckedQuotient(x, y);
        case opPower:
            return Power(x, y);
        case opLogBase: {
            const Extended log2x = CheckedLog2(x);
            return CheckedDiv(log2x, CheckedLog2(y));
        }
        case opIntDiv:
            return IntegerDivision(x, y, false);
        case opIntMod:
            return IntegerDivision(x, y, true);
        case opNone:
            break;
    }
    return x;
}

// The register that "=" and "%" read: the second operand while an operation waits for it.
Extended& EvaluationRegister(EngineState& s) {
    return (!s.ResultShown && s.PendingOp != opNone) ? s.Operand : s.Accumulator;
}

void ApplyOperatorSteps(EngineState& s, PendingOpCode code, bool readEntry) {
    const bool startsAfresh =
        code == opPower || code == opLogBase || code == opIntDiv || code == opIntMod;
    if (startsAfresh && s.ResultShown) {
        s.Accumulator = 0;
        s.Operand = 0;
    }
    s.ResultShown = false;

    if (readEntry && !ReadEntry(s, s.PendingOp != opNone ? s.Operand : s.Accumulator)) {
        if (code == opPower) s.Colour = DisplayColour::Lime;
        return;
    }
    FoldPending(s);
    if (!(s.Accumulator == 0 && s.Operand == 0)) ShowResult(s);
    s.OperatorPressed = true;
    s.PendingOp = code;
    s.Colour = DisplayColour::Green;
}

}  // namespace

void FoldPending(EngineState& s) {
    s.Accumulator = Folded(s);
}

void ApplyOperator(EngineState& s, PendingOpCode code) {
    ApplyOperatorSteps(s, code, true);
}

void MinusKey(EngineState& s) {
    s.ResultShown = false;
    std::string& text = s.DisplayText;
    const bool sign = text.empty() || text.back() == 'e' || s.OperatorPressed;
    if (!sign) {
        // A text that ends with "-" is a sign with no number yet: the fold uses the registers.
        ApplyOperatorSteps(s, opSubtract, text.back() != '-');
        return;
    }
    s.OperatorPressed = false;
    if (!text.empty() && text.back() == 'h') return;
    if (text.size() == DisplayWidth) text.erase(0, 1);
    if (text.empty()) {
        text = "-";
        s.PendingOp = opNone;
    } else if (text.back() == 'e') {
        text += '-';
    } else {
        text = "-";
    }
    PadDisplay(s);
    s.Colour = DisplayColour::Lime;
}

void Evaluate(EngineState& s) {
    if (!ReadEntry(s, EvaluationRegister(s))) return;
    FoldPending(s);
    AppendAverageSample(s);
    ShowResult(s);
    s.OperatorPressed = false;
    s.ResultShown = true;
    s.PendingOp = opNone;
    s.Colour = DisplayColour::Lime;
}

void PercentKey(EngineState& s) {
    if (!ReadEntry(s, EvaluationRegister(s))) {
        s.Colour = DisplayColour::Lime;
        return;
    }
    Extended percent;
    if (s.PendingOp == opDivide && s.Operand != 0) {
        percent = CheckedDiv(CheckedMul(s.Accumulator, 100), s.Operand);
    } else if (s.PendingOp == opMultiply) {
        percent = CheckedDiv(CheckedMul(s.Accumulator, s.Operand), 100);
    } else {
        return;
    }
    s.Accumulator = percent;
    ShowResult(s);
    s.OperatorPressed = true;
    s.ResultShown = true;
    s.Colour = DisplayColour::Lime;
}

}  // namespace calc
