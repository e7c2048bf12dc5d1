#include "unary.h"

#include <cmath>

#include "entry_parse.h"
#include "fault.h"
#include "value_format.h"

namespace calc {

namespace {

const Extended kHalfPi = 0xC90FDAA22168C235p-63L;  // exactly half of kPi
const Extended kLn2 = 0xB17217F7D1CF79ACp-64L;
const Extended kLog10Of2 = 0x9A209A84FBCFF799p-65L;

// The frame of every function key: read the display into X, compute, show, end in a result.
// The value is computed aside, so a fault leaves X holding the number read.
template <typename Function>
void ApplyUnary(EngineState& s, Function function) {
    if (!ReadEntry(s, s.Accumulator)) return;
    s.Accumulator = function(s.Accumulator, s.RadianMode);
    ShowResult(s);
    s.ResultShown = true;
    s.PendingOp = opNone;
    s.Colour = DisplayColour::Lime;
}

Extended AngleInRadians(Extended x, bool radians) {
    return radians ? x : CheckedDiv(CheckedMul(x, kPi), 180);
}

Extended AngleFromRadians(Extended r, bool radians) {
    return radians ? r : CheckedDiv(CheckedMul(r, 180), kPi);
}

// arctan(x / sqrt(1 - x*x)); an argument of magnitude 1 gives the quarter turn with its sign.
Extended ArcSineRadians(Extended x) {
    if (x == 1 || x == -1) return x * kHalfPi;
    // Tested first: the square of a huge argument would overflow before the root could refuse it.
    if (fabsl(x) > 1) throw FloatFault(kInvalidOperation);
    const Extended root = CheckedSqrt(CheckedSub(1, CheckedMul(x, x)));
    return CheckedAtan(CheckedDiv(x, root));
}

}  // namespace

void Reciprocal(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool) { return CheckedQuotient(1, x); });
}

void SquareRoot(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool) { return CheckedSqrt(x); });
}

void Square(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool) { return CheckedMul(x, x); });
}

void NaturalLog(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool) { return CheckedMul(kLn2, CheckedLog2(x)); });
}

void DecimalLog(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool) { return CheckedMul(kLog10Of2, CheckedLog2(x)); });
}

void BinaryLog(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool) { return CheckedLog2(x); });
}

void Sine(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool radians) { return CheckedSin(AngleInRadians(x, radians)); });
}

void Cosine(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool radians) { return CheckedCos(AngleInRadians(x, radians)); });
}

void Tangent(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool radians) {
        const Extended a = AngleInRadians(x, radians);
        return CheckedQuotient(CheckedSin(a), CheckedCos(a));
    });
}

void Cotangent(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool radians) {
        const Extended a = AngleInRadians(x, radians);
        return CheckedQuotient(CheckedCos(a), CheckedSin(a));
    });
}

void ArcSine(EngineState& s) {
    ApplyUnary(
        s, [](Extended x, bool radians) { return AngleFromRadians(ArcSineRadians(x), radians); });
}

void ArcCosine(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool radians) {
        return AngleFromRadians(CheckedSub(kHalfPi, ArcSineRadians(x)), radians);
    });
}

void ArcTangent(EngineState& s) {
    ApplyUnary(s,
               [](Extended x, bool radians) { return AngleFromRadians(CheckedAtan(x), radians); });
}

void ArcCotangent(EngineState& s) {
    ApplyUnary(s, [](Extended x, bool radians) {
        return AngleFromRadians(CheckedSub(kHalfPi, CheckedAtan(x)), radians);
    });
}

void SelectDegrees(EngineState& s) {
    s.RadianMode = false;
}

void SelectRadians(EngineState& s) {
    s.RadianMode = true;
}

}  // namespace calc
