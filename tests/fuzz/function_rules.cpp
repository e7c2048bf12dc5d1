// The function keys and the angle unit.

#include <cmath>
#include <optional>

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

namespace {

// The function keys that fault alike.
enum class Family {
    Reciprocal,
    SquareRoot,
    Square,
    Logarithm,
    SineOrCosine,
    TangentOrCotangent,
    ArcSineOrArcCosine,
    ArcTangentOrArcCotangent,
};

std::optional<Family> FamilyOf(Command command) {
    switch (command) {
        case Command::Reciprocal:
            return Family::Reciprocal;
        case Command::SquareRoot:
            return Family::SquareRoot;
        case Command::Square:
            return Family::Square;
        case Command::NaturalLog:
        case Command::DecimalLog:
        case Command::BinaryLog:
            return Family::Logarithm;
        case Command::Sine:
        case Command::Cosine:
            return Family::SineOrCosine;
        case Command::Tangent:
        case Command::Cotangent:
            return Family::TangentOrCotangent;
        case Command::ArcSine:
        case Command::ArcCosine:
            return Family::ArcSineOrArcCosine;
        case Command::ArcTangent:
        case Command::ArcCotangent:
            return Family::ArcTangentOrArcCotangent;
        default:
            return std::nullopt;
    }
}

// Arguments for which a function key must report a fault rather than show a value.
bool MustFault(Family family, Extended x) {
    switch (family) {
        case Family::Reciprocal:
            return x == 0;
        case Family::SquareRoot:
            return x < 0;
        case Family::Logarithm:
            return !(x > 0);
        case Family::ArcSineOrArcCosine:
            return fabsl(x) > 1;
        case Family::Square:
        case Family::SineOrCosine:
        case Family::TangentOrCotangent:
        case Family::ArcTangentOrArcCotangent:
            return false;
    }
    return false;
}

}  // namespace

unsigned FunctionFaults(Command command, Extended x, bool radians) {
    const std::optional<Family> family = FamilyOf(command);
    if (!family) return 0;
    switch (*family) {
        case Family::Reciprocal:
            return x == 0 ? kDivisionFault : kOverflowFault;
        case Family::Square:
            return kOverflowFault;
        case Family::SquareRoot:
            return x < 0 ? kInvalidFault : 0;
        case Family::Logarithm:
            return x == 0 ? kDivisionFault : x < 0 ? kInvalidFault : 0;
        case Family::SineOrCosine:
            // Only the conversion of a huge angle from degrees overflows.
            return radians ? 0 : kOverflowFault;
        case Family::TangentOrCotangent:
            // The quotient overflows for a denormal angle (Ctg) as the degree conversion does
            // for a huge one.
            return kDivisionFault | kOverflowFault;
        case Family::ArcSineOrArcCosine:
            // Beyond 1 the root of 1 - x*x is invalid, unless x*x overflows first.
            return fabsl(x) > 1 ? kInvalidFault | kOverflowFault : 0;
        case Family::ArcTangentOrArcCotangent:
            return 0;
    }
    return 0;
}

// A function key shows its value as a result in lime and drops the pending operation; it never
// shows a value for an argument outside its domain.
void ExpectFunctionKey(Verdict& v, const KeyContext& k) {
    ExpectOnlyChanged(v, k, kX | kPending | kResultShown | kDisplay | kColour);
    const std::optional<Family> family = FamilyOf(k.key.command);
    if (!v(family.has_value(), "a function key the checker has no rule for")) return;
    const EngineState& a = k.after;
    v(!MustFault(*family, *k.reading.value),
      "a function key showed a value for an argument it must report");
    v(a.ResultShown && a.PendingOp == opNone, "a function key left the wrong flags");
    v(a.Colour == DisplayColour::Lime, "a function key did not set lime");
    ExpectShows(v, a.DisplayText, a.Accumulator);
}

// Degree and Radian select their unit and change nothing else.
void ExpectAngleUnitKey(Verdict& v, const KeyContext& k) {
    ExpectOnlyChanged(v, k, kRadian);
    if (k.key.command == Command::Degrees) {
        v(!k.after.RadianMode, "Degree did not select degrees");
    } else {
        v(k.after.RadianMode, "Radian did not select radians");
    }
}

}  // namespace calc::fuzz
