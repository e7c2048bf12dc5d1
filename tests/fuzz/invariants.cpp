#include "invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine.h"

namespace calc::fuzz {

namespace {

// The parts of the state that a key may change.
enum Field : unsigned {
    kX = 1u << 0,
    kY = 1u << 1,
    kM = 1u << 2,
    kPending = 1u << 3,
    kOperatorPressed = 1u << 4,
    kResultShown = 1u << 5,
    kRadian = 1u << 6,
    kAverage = 1u << 7,
    kDisplay = 1u << 8,
    kColour = 1u << 9,
};
constexpr unsigned kEntryFlags = kPending | kOperatorPressed | kResultShown;

enum class Group {
    Digit,
    Point,
    Exponent,
    HexPrefix,
    HexSuffix,
    Clear,
    Back,
    Delete,
    Operator,
    Minus,
    Equals,
    Percent,
    Constant,
    Hex,
    Recall,
    MemoryAdd,
    MemorySubtract,
    MemoryClear,
    Average,
    Unary,
    Degree,
    Radian,
    Copy,
    PasteKey,
    PasteMenu,
};

// The function keys that behave alike for the checks.
enum class Function {
    None,
    Reciprocal,
    SquareRoot,
    Square,
    Logarithm,
    Sine,
    Tangent,
    ArcSine,
    ArcTangent
};

struct KeyRule {
    std::string_view token;
    Group group;
    char character = 0;           // Digit
    PendingOpCode code = opNone;  // Operator
    Function function = Function::None;
    const Extended* constant = nullptr;  // Constant
};

const std::array kRules = {
    KeyRule{"0", Group::Digit, '0'},
    KeyRule{"1", Group::Digit, '1'},
    KeyRule{"2", Group::Digit, '2'},
    KeyRule{"3", Group::Digit, '3'},
    KeyRule{"4", Group::Digit, '4'},
    KeyRule{"5", Group::Digit, '5'},
    KeyRule{"6", Group::Digit, '6'},
    KeyRule{"7", Group::Digit, '7'},
    KeyRule{"8", Group::Digit, '8'},
    KeyRule{"9", Group::Digit, '9'},
    KeyRule{"A", Group::Digit, 'A'},
    KeyRule{"B", Group::Digit, 'B'},
    KeyRule{"C", Group::Digit, 'C'},
    KeyRule{"D", Group::Digit, 'D'},
    KeyRule{"E", Group::Digit, 'E'},
    KeyRule{"F", Group::Digit, 'F'},
    KeyRule{",", Group::Point},
    KeyRule{".", Group::Point},
    KeyRule{"e", Group::Exponent},
    KeyRule{"$", Group::HexPrefix},
    KeyRule{"h", Group::HexSuffix},
    KeyRule{"Clear", Group::Clear},
    KeyRule{"Back", Group::Back},
    KeyRule{"Del", Group::Delete},
    KeyRule{"+", Group::Operator, 0, opAdd},
    KeyRule{"-", Group::Minus, 0, opSubtract},
    KeyRule{"x", Group::Operator, 0, opMultiply},
    KeyRule{"/", Group::Operator, 0, opDivide},
    KeyRule{"X^Y", Group::Operator, 0, opPower},
    KeyRule{"LogN", Group::Operator, 0, opLogBase},
    KeyRule{"Div", Group::Operator, 0, opIntDiv},
    KeyRule{"Mod", Group::Operator, 0, opIntMod},
    KeyRule{"=", Group::Equals},
    KeyRule{"%", Group::Percent},
    KeyRule{"pi", Group::Constant, 0, opNone, Function::None, &kPi},
    KeyRule{"Euler", Group::Constant, 0, opNone, Function::None, &kEulerKey},
    KeyRule{"Hex", Group::Hex},
    KeyRule{"M", Group::Recall},
    KeyRule{"M+", Group::MemoryAdd},
    KeyRule{"M-", Group::MemorySubtract},
    KeyRule{"CM", Group::MemoryClear},
    KeyRule{"Avr", Group::Average},
    KeyRule{"1/X", Group::Unary, 0, opNone, Function::Reciprocal},
    KeyRule{"Sqrt", Group::Unary, 0, opNone, Function::SquareRoot},
    KeyRule{"X^2", Group::Unary, 0, opNone, Function::Square},
    KeyRule{"Ln", Group::Unary, 0, opNone, Function::Logarithm},
    KeyRule{"Lg", Group::Unary, 0, opNone, Function::Logarithm},
    KeyRule{"Log", Group::Unary, 0, opNone, Function::Logarithm},
    KeyRule{"Sin", Group::Unary, 0, opNone, Function::Sine},
    KeyRule{"Cos", Group::Unary, 0, opNone, Function::Sine},
    KeyRule{"Tan", Group::Unary, 0, opNone, Function::Tangent},
    KeyRule{"Ctg", Group::Unary, 0, opNone, Function::Tangent},
    KeyRule{"ArcSin", Group::Unary, 0, opNone, Function::ArcSine},
    KeyRule{"ArcCos", Group::Unary, 0, opNone, Function::ArcSine},
    KeyRule{"ArcTan", Group::Unary, 0, opNone, Function::ArcTangent},
    KeyRule{"ArcCtg", Group::Unary, 0, opNone, Function::ArcTangent},
    KeyRule{"Degree", Group::Degree},
    KeyRule{"Radian", Group::Radian},
    KeyRule{"Copy", Group::Copy},
    KeyRule{"Ins", Group::PasteKey},
    KeyRule{"Paste", Group::PasteMenu},
};

const KeyRule* FindRule(std::string_view token) {
    const auto it = std::find_if(kRules.begin(), kRules.end(),
                                 [&](const KeyRule& r) { return r.token == token; });
    return it == kRules.end() ? nullptr : &*it;
}

// The fields a key may change when it runs to its end.
unsigned MayChange(Group group) {
    switch (group) {
        case Group::Digit:
        case Group::Point:
        case Group::HexPrefix:
        case Group::Constant:
            return kEntryFlags | kDisplay | kColour;
        case Group::Exponent:
            return kX | kY | kEntryFlags | kDisplay;
        case Group::HexSuffix:
        case Group::Hex:
            return kDisplay;
        case Group::Clear:
        case Group::Operator:
        case Group::Minus:
            return kX | kY | kEntryFlags | kDisplay | kColour;
        case Group::Delete:
            return kX | kY | kM | kEntryFlags | kDisplay | kColour;
        case Group::Back:
            return kPending | kOperatorPressed | kDisplay | kColour;
        case Group::Equals:
            return kX | kY | kEntryFlags | kAverage | kDisplay | kColour;
        case Group::Percent:
            return kX | kY | kOperatorPressed | kResultShown | kDisplay | kColour;
        case Group::Recall:
            return kEntryFlags | kDisplay;
        case Group::MemoryAdd:
        case Group::MemorySubtract:
            return kX | kM | kDisplay;
        case Group::MemoryClear:
            return kM;
        case Group::Average:
            return kX | kAverage | kDisplay;
        case Group::Unary:
            return kX | kPending | kResultShown | kDisplay | kColour;
        case Group::Degree:
        case Group::Radian:
            return kRadian;
        case Group::Copy:
            return 0;
        case Group::PasteKey:
            return kX | kY | kDisplay | kColour;
        case Group::PasteMenu:
            return kX | kY | kDisplay;
    }
    return 0;
}

// The faults, as bits, that a step may raise.
constexpr unsigned kOverflowFault = 1, kInvalidFault = 2, kDivisionFault = 4;

// The error box text of a fault: its message with the closing period.
unsigned FaultBitOf(const std::string& text) {
    if (text == std::string(kOverflow) + ".") return kOverflowFault;
    if (text == std::string(kInvalidOperation) + ".") return kInvalidFault;
    if (text == std::string(kDivisionByZero) + ".") return kDivisionFault;
    return 0;
}

// Completing a pending operation with the second operand y.
unsigned FoldFaults(std::int32_t pending, Extended y) {
    switch (pending) {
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
        default:
            return 0;
    }
}

// A division by zero is reported, never shown as if X were the result.
bool FoldMustFault(std::int32_t pending, Extended y) {
    return (pending == opDivide && y == 0) ||
           ((pending == opIntDiv || pending == opIntMod) && nearbyintl(y) == 0);
}

std::string_view Stripped(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool OnlyBlanks(std::string_view text) {
    return Stripped(text).empty();
}

std::string Padded(std::string text) {
    if (text.size() < DisplayWidth) text.insert(0, DisplayWidth - text.size(), ' ');
    return text;
}

// An entry key appends to a text that is a window of 21 columns over the entry.
std::string Appended(std::string text, char c) {
    if (text.size() == DisplayWidth) text.erase(0, 1);
    text += c;
    return Padded(std::move(text));
}

bool EndsWith(std::string_view text, char c) {
    return !text.empty() && text.back() == c;
}

// What the keys can type, and what a formatted value is made of.
bool IsTypedCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == ',' || c == 'e' || c == '-' ||
           c == '$' || c == 'h';
}

// A pasted text that a key sequence could have typed (with the point the clipboard carries). The
// text ends at its first NUL, and the line end of a copied line does not count.
bool IsTypeable(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    const std::string_view body = Stripped(text);
    return std::count(body.begin(), body.end(), '.') <= 1 &&
           std::all_of(body.begin(), body.end(),
                       [](char c) { return IsTypedCharacter(c) || c == '.'; });
}

// The entry as a reading key sees it.
struct Reading {
    bool reads = false;        // the key reads the display this time
    bool intoOperand = false;  // into Y rather than X
    Extended x0 = 0, y0 = 0;   // the registers as the steps before the reading leave them
    std::int32_t resultShown0 = 0;
    std::string normalized;  // the display once hexadecimal notation is rewritten
    std::optional<Extended> value;
    bool Failed() const { return reads && !value.has_value(); }
};

bool IsSignOfMinus(const EngineChecker::Snapshot& b) {
    return b.DisplayText.empty() || b.DisplayText.back() == 'e' || b.OperatorPressed != 0;
}

Reading ReadingFor(const KeyRule& rule, const EngineChecker::Snapshot& b) {
    Reading r;
    r.x0 = b.X;
    r.y0 = b.Y;
    r.resultShown0 = b.ResultShown;
    switch (rule.group) {
        case Group::Operator: {
            const bool startsAfresh = rule.code == opPower || rule.code == opLogBase ||
                                      rule.code == opIntDiv || rule.code == opIntMod;
            if (startsAfresh && b.ResultShown) r.x0 = r.y0 = 0;
            r.resultShown0 = 0;
            r.reads = true;
            r.intoOperand = b.PendingOp != opNone;
            break;
        }
        case Group::Minus:
            r.resultShown0 = 0;
            r.reads = !IsSignOfMinus(b) && !EndsWith(b.DisplayText, '-');
            r.intoOperand = b.PendingOp != opNone;
            break;
        case Group::Equals:
        case Group::Percent:
            r.reads = true;
            r.intoOperand = b.ResultShown == 0 && b.PendingOp != opNone;
            break;
        case Group::Unary:
        case Group::MemoryAdd:
        case Group::MemorySubtract:
            r.reads = true;
            break;
        default:
            break;
    }
    if (r.reads) {
        EngineState scratch;
        scratch.DisplayText = b.DisplayText;
        NormalizeEntry(scratch);
        r.normalized = std::move(scratch.DisplayText);
        r.value = ParseExtended(r.normalized);
    }
    return r;
}

// The second operand that completing the pending operation uses.
Extended FoldOperand(const Reading& r) {
    return r.intoOperand && r.value ? *r.value : r.y0;
}

unsigned FaultsAllowed(const KeyRule& rule, const EngineChecker::Snapshot& b, const Reading& r) {
    const Extended x = r.value.value_or(0);
    switch (rule.group) {
        case Group::Operator:
        case Group::Equals:
            return FoldFaults(b.PendingOp, FoldOperand(r));
        case Group::Minus:
            return IsSignOfMinus(b) ? 0 : FoldFaults(b.PendingOp, FoldOperand(r));
        case Group::Percent:
            return b.PendingOp == opMultiply || b.PendingOp == opDivide ? kOverflowFault : 0;
        case Group::MemoryAdd:
        case Group::MemorySubtract:
            return kOverflowFault;
        case Group::Average:
            return b.AverageState != 0 ? kOverflowFault : 0;
        case Group::Unary:
            switch (rule.function) {
                case Function::Reciprocal:
                    return x == 0 ? kDivisionFault : kOverflowFault;
                case Function::Square:
                    return kOverflowFault;
                case Function::SquareRoot:
                    return x < 0 ? kInvalidFault : 0;
                case Function::Logarithm:
                    return x == 0 ? kDivisionFault : x < 0 ? kInvalidFault : 0;
                case Function::Sine:
                    return b.RadianMode == 0 ? kOverflowFault : 0;
                case Function::Tangent:
                    // The quotient overflows for a denormal angle (Ctg) as the degree
                    // conversion does for a huge one.
                    return kDivisionFault | kOverflowFault;
                case Function::ArcSine:
                    // Beyond 1 the root of 1 - x*x is invalid, unless x*x overflows first.
                    return fabsl(x) > 1 ? kInvalidFault | kOverflowFault : 0;
                default:
                    return 0;
            }
        default:
            return 0;
    }
}

// Arguments for which a function key must report a fault rather than show a value.
bool FunctionMustFault(Function function, Extended x) {
    switch (function) {
        case Function::Reciprocal:
            return x == 0;
        case Function::SquareRoot:
            return x < 0;
        case Function::Logarithm:
            return !(x > 0);
        case Function::ArcSine:
            return fabsl(x) > 1;
        default:
            return false;
    }
}

// Collects the first broken rule.
class Verdict {
  public:
    bool operator()(bool ok, std::string_view rule) {
        if (!ok && failure_.empty()) failure_ = rule;
        return ok;
    }
    void Take(std::string failure) {
        if (failure_.empty()) failure_ = std::move(failure);
    }
    std::string Result() && { return std::move(failure_); }

  private:
    std::string failure_;
};

// The display shows value as the formatter makes it, and reading that text back gives the value
// to the precision shown: a result is carried on in its shown form.
void ExpectShows(Verdict& v, const std::string& display, Extended value) {
    if (!v(display == FormatValue(value), "the display is not the formatted value of its register"))
        return;
    v(display.size() == DisplayWidth, "a formatted value is not 21 characters long");
    const auto back = ParseExtended(display);
    if (!v(back.has_value(), "a formatted value does not read back")) return;
    if (!std::isnormal(value)) {
        v(*back == 0, "a zero or denormal value does not read back as 0");
        return;
    }
    v(fabsl(*back - value) <= fabsl(value) * 1e-11L, "a formatted value reads back far off");
    // Shown again, the value read back shows the same number (a cut may have left a trailing
    // zero in the mantissa, so the texts may differ).
    if (std::isnormal(*back))
        v(ParseExtended(FormatValue(*back)) == back,
          "reading a shown value and showing it again changes it");
}

void ExpectUnchanged(Verdict& v, unsigned mayChange, const EngineChecker::Snapshot& b,
                     const EngineState& a) {
    auto keep = [&](Field f, bool same, std::string_view rule) {
        if (!(mayChange & f)) v(same, rule);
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

// A reading that fails shows the unpadded "0" and stops the key: only what the key did before
// the reading stays.
void ExpectFailedReading(Verdict& v, const KeyRule& rule, const EngineChecker::Snapshot& b,
                         const Reading& r, const EngineState& a) {
    v(a.DisplayText == "0", "a failed reading does not show the unpadded 0");
    v(a.Accumulator == r.x0 && a.Operand == r.y0, "a failed reading changed a register");
    v(a.MemoryValue == b.M, "a failed reading changed MemoryValue");
    v(a.PendingOp == b.PendingOp && a.OperatorPressed == b.OperatorPressed &&
          a.ResultShown == r.resultShown0,
      "a failed reading changed a flag");
    const bool lime = rule.group == Group::Percent || rule.code == opPower;
    v(a.Colour == (lime ? DisplayColour::Lime : b.Colour), "a failed reading set the wrong colour");
    v(a.AverageCount == b.AverageCount && a.AverageSamples.size() == b.SampleSlots,
      "a failed reading changed the average samples");
}

void ExpectFault(Verdict& v, const KeyRule& rule, const EngineChecker::Snapshot& b,
                 const Reading& r, const EngineState& a, const std::string& text) {
    const unsigned bit = FaultBitOf(text);
    if (!v(bit != 0, "a fault reported with a text of its own")) return;
    v((FaultsAllowed(rule, b, r) & bit) != 0, "the key raised a fault it cannot raise here");

    v(a.MemoryValue == b.M, "a fault changed MemoryValue");
    v(a.PendingOp == b.PendingOp && a.OperatorPressed == b.OperatorPressed &&
          a.ResultShown == r.resultShown0,
      "a fault changed a flag");
    v(a.Colour == b.Colour, "a fault changed the colour");
    v(a.RadianMode == b.RadianMode, "a fault changed RadianMode");
    if (rule.group == Group::Average) {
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
        if (rule.group != Group::Average) v(a.Accumulator == r.x0, "a fault changed Accumulator");
        v(a.Operand == r.y0, "a fault changed Operand");
    }
}

void ExpectEntryKey(Verdict& v, const KeyRule& rule, const EngineChecker::Snapshot& b,
                    const EngineState& a) {
    const bool fresh = b.ResultShown || b.OperatorPressed;
    const std::int32_t pendingAfterStart = b.ResultShown ? opNone : b.PendingOp;
    std::string base = fresh ? std::string() : b.DisplayText;
    char c = ',';
    if (rule.group == Group::Digit) {
        c = rule.character;
        if (base.size() >= 2 && base.ends_with(" 0")) base.clear();  // a lone zero is replaced
    } else if (base.empty()) {
        base = "0";
    }
    if (EndsWith(base, 'h')) {
        v(a.DisplayText == b.DisplayText && a.Colour == b.Colour && a.PendingOp == b.PendingOp,
          "an entry key after the suffix changed the display");
        return;
    }
    v(a.DisplayText == Appended(base, c), "an entry key did not append its character");
    v(a.OperatorPressed == 0 && a.ResultShown == 0 && a.PendingOp == pendingAfterStart,
      "an entry key left the wrong flags");
    v(a.Colour == DisplayColour::Lime, "an entry key did not set lime");
}

void ExpectOperator(Verdict& v, const KeyRule& rule, const EngineChecker::Snapshot& b,
                    const Reading& r, const EngineState& a) {
    v(!FoldMustFault(b.PendingOp, FoldOperand(r)), "a division by zero was not reported");
    v(a.OperatorPressed == 1 && a.ResultShown == 0 && a.PendingOp == rule.code,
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

void ExpectSignOfMinus(Verdict& v, const EngineChecker::Snapshot& b, const EngineState& a) {
    v(a.OperatorPressed == 0 && a.ResultShown == 0, "the sign key left a flag set");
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

void ExpectEquals(Verdict& v, const EngineChecker::Snapshot& b, const Reading& r,
                  const EngineState& a) {
    v(!FoldMustFault(b.PendingOp, FoldOperand(r)), "a division by zero was not reported");
    v(a.OperatorPressed == 0 && a.ResultShown == 1 && a.PendingOp == opNone,
      "= left the wrong flags");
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

void ExpectPercent(Verdict& v, const EngineChecker::Snapshot& b, const Reading& r,
                   const EngineState& a) {
    const Extended x = r.intoOperand ? b.X : *r.value;
    const Extended y = r.intoOperand ? *r.value : b.Y;
    v(a.Operand == y, "% changed Operand");
    v(a.PendingOp == b.PendingOp, "% changed PendingOp");
    const bool computes = b.PendingOp == opMultiply || (b.PendingOp == opDivide && y != 0);
    if (computes) {
        v(a.OperatorPressed == 1 && a.ResultShown == 1, "% left the wrong flags");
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

void ExpectUnary(Verdict& v, const KeyRule& rule, const Reading& r, const EngineState& a) {
    v(!FunctionMustFault(rule.function, *r.value),
      "a function key showed a value for an argument it must report");
    v(a.ResultShown == 1 && a.PendingOp == opNone, "a function key left the wrong flags");
    v(a.Colour == DisplayColour::Lime, "a function key did not set lime");
    ExpectShows(v, a.DisplayText, a.Accumulator);
}

void ExpectAverage(Verdict& v, const EngineChecker::Snapshot& b, const EngineState& a) {
    if (b.AverageState == 0) {
        v(a.AverageState == 1 && a.AverageCount == 0 && a.AverageSamples.size() == 1,
          "Avr did not start an empty series");
        v(a.Accumulator == b.X && a.DisplayText == b.DisplayText,
          "Avr changed the display when starting");
        return;
    }
    v(a.AverageState == 0, "Avr did not end the mode");
    v(a.AverageCount == b.AverageCount && a.AverageSamples.size() == b.SampleSlots,
      "Avr changed the samples when ending");
    if (b.AverageCount <= 0) {
        v(a.Accumulator == 0 && a.DisplayText == b.DisplayText,
          "Avr without samples did not leave 0 and the display");
        return;
    }
    // The mean lies between the smallest and the largest sample, up to the rounding of the sum.
    const auto first = a.AverageSamples.begin();
    const auto [lo, hi] = std::minmax_element(first, first + b.AverageCount);
    const Extended size = std::max(fabsl(*lo), fabsl(*hi));
    const Extended slack = ldexpl(size, -60) * b.AverageCount;
    v(a.Accumulator >= *lo - slack && a.Accumulator <= *hi + slack,
      "the mean lies outside the samples");
    ExpectShows(v, a.DisplayText, a.Accumulator);
}

void ExpectPaste(Verdict& v, const KeyRule& rule, const EngineChecker::Snapshot& b,
                 const EngineState& a) {
    v(a.DisplayText.size() >= DisplayWidth, "a paste left a text shorter than the display");
    if (rule.group == Group::PasteKey)
        v(a.Colour == DisplayColour::Lime, "the paste key did not set lime");
    const auto value = ParseExtended(a.DisplayText);
    if (!v(value.has_value(), "a paste left a display that does not read")) return;
    const bool kept = a.Accumulator == b.X && a.Operand == b.Y;
    if (kept && Stripped(a.DisplayText) == "0") return;  // nothing read, or a zero
    if (b.X == 0) {
        v(a.Accumulator == *value && a.Operand == b.Y,
          "a paste with Accumulator at zero did not store into Accumulator");
    } else {
        v(a.Operand == *value && a.Accumulator == b.X, "a paste did not store into Operand");
    }
}

void ExpectCompleted(Verdict& v, const KeyRule& rule, const EngineChecker::Snapshot& b,
                     const Reading& r, const EngineState& a, const Clipboard& clipboard) {
    if (r.Failed()) {
        ExpectFailedReading(v, rule, b, r, a);
        return;
    }
    ExpectUnchanged(v, MayChange(rule.group), b, a);
    switch (rule.group) {
        case Group::Digit:
        case Group::Point:
            ExpectEntryKey(v, rule, b, a);
            break;
        case Group::Exponent:
            v(a.DisplayText == Appended(b.OperatorPressed ? std::string() : b.DisplayText, 'e'),
              "the exponent key did not append e");
            v(a.OperatorPressed == 0 && a.ResultShown == 0, "the exponent key left a flag set");
            if (b.ResultShown) {
                v(a.Accumulator == 0 && a.Operand == 0 && a.PendingOp == opNone,
                  "the exponent key after a result kept a register or operation");
            } else {
                v(a.Accumulator == b.X && a.Operand == b.Y && a.PendingOp == b.PendingOp,
                  "the exponent key changed a register or operation");
            }
            break;
        case Group::HexPrefix:
            if (b.ResultShown || b.OperatorPressed || b.DisplayText.empty()) {
                v(a.DisplayText == Padded("$"), "$ did not start a hexadecimal number");
                v(a.OperatorPressed == 0 && a.ResultShown == 0 &&
                      a.PendingOp == (b.ResultShown ? opNone : b.PendingOp),
                  "$ left the wrong flags");
                v(a.Colour == DisplayColour::Lime, "$ did not set lime");
            } else {
                v(a.DisplayText == b.DisplayText && a.Colour == b.Colour, "$ changed a number");
            }
            break;
        case Group::HexSuffix: {
            const bool refused = b.ResultShown || b.OperatorPressed || b.DisplayText.empty() ||
                                 b.DisplayText.find('$') != std::string::npos ||
                                 EndsWith(b.DisplayText, 'h');
            v(a.DisplayText == (refused ? b.DisplayText : Appended(b.DisplayText, 'h')),
              "the suffix key typed the wrong text");
            break;
        }
        case Group::Clear:
        case Group::Delete:
            v(a.Accumulator == 0 && a.Operand == 0 && a.DisplayText.empty() &&
                  a.Colour == DisplayColour::Lime && a.PendingOp == opNone &&
                  a.OperatorPressed == 0 && a.ResultShown == 0,
              "clearing left something behind");
            if (rule.group == Group::Delete) v(a.MemoryValue == 0, "Del kept the memory");
            break;
        case Group::Back:
            if (b.PendingOp != opNone && b.OperatorPressed == 1) {
                v(a.PendingOp == opNone && a.OperatorPressed == 0 &&
                      a.Colour == DisplayColour::Lime && a.DisplayText == Padded(b.DisplayText),
                  "Back did not cancel the operator key");
            } else {
                std::string text = b.DisplayText;
                if (b.OperatorPressed == 0 && !text.empty()) text.pop_back();
                v(a.DisplayText == Padded(text) && a.Colour == b.Colour &&
                      a.PendingOp == b.PendingOp && a.OperatorPressed == b.OperatorPressed,
                  "Back did the wrong edit");
            }
            break;
        case Group::Operator:
            ExpectOperator(v, rule, b, r, a);
            break;
        case Group::Minus:
            if (IsSignOfMinus(b)) {
                ExpectSignOfMinus(v, b, a);
            } else {
                ExpectOperator(v, rule, b, r, a);
            }
            break;
        case Group::Equals:
            ExpectEquals(v, b, r, a);
            break;
        case Group::Percent:
            ExpectPercent(v, b, r, a);
            break;
        case Group::Constant:
        case Group::Recall:
            ExpectShows(v, a.DisplayText, rule.constant ? *rule.constant : b.M);
            v(a.OperatorPressed == 0 && a.ResultShown == 0 &&
                  a.PendingOp == (b.ResultShown ? opNone : b.PendingOp),
              "a value key left the wrong flags");
            if (rule.group == Group::Constant)
                v(a.Colour == DisplayColour::Lime, "a constant key did not set lime");
            break;
        case Group::Hex:
            if (a.DisplayText != b.DisplayText) {
                v(a.DisplayText.size() == DisplayWidth, "Hex showed a text not 21 long");
                if (EndsWith(a.DisplayText, 'h')) {
                    // A decimal integer became a hexadecimal text that reads back as it.
                    const IntegerReading decimal = ParseInteger(Stripped(b.DisplayText));
                    EngineState scratch;
                    scratch.DisplayText = a.DisplayText;
                    NormalizeEntry(scratch);
                    v(decimal.errorIndex == 0 &&
                          scratch.DisplayText == Padded(std::to_string(decimal.value)),
                      "a hexadecimal text from Hex does not read back as its integer");
                } else {
                    v(ParseInteger(Stripped(a.DisplayText)).errorIndex == 0,
                      "Hex showed a text that is not a decimal integer");
                }
            }
            break;
        case Group::MemoryAdd:
        case Group::MemorySubtract: {
            v(a.Accumulator == *r.value, "M+ or M- lost the value read");
            const Extended m = rule.group == Group::MemoryAdd ? b.M + *r.value : b.M - *r.value;
            v(a.MemoryValue == m, "M+ or M- computed the wrong memory");
            v(a.DisplayText == r.normalized, "M+ or M- changed the display");
            break;
        }
        case Group::MemoryClear:
            v(a.MemoryValue == 0, "CM kept the memory");
            break;
        case Group::Average:
            ExpectAverage(v, b, a);
            break;
        case Group::Unary:
            ExpectUnary(v, rule, r, a);
            break;
        case Group::Degree:
            v(a.RadianMode == 0, "Degree did not select degrees");
            break;
        case Group::Radian:
            v(a.RadianMode == 1, "Radian did not select radians");
            break;
        case Group::Copy:
            if (OnlyBlanks(b.DisplayText)) {
                v(clipboard.Text() == b.ClipboardText,
                  "Copy of a blank display changed the clipboard");
            } else {
                std::string text(Stripped(b.DisplayText));
                if (const auto comma = text.find(','); comma != std::string::npos)
                    text[comma] = '.';
                v(clipboard.Text() == text, "Copy put the wrong text on the clipboard");
            }
            break;
        case Group::PasteKey:
        case Group::PasteMenu:
            ExpectPaste(v, rule, b, a);
            break;
    }
}

// The display rule: a text shorter than the display is only the empty one (cleared, or never
// typed into) or the unpadded "0" of a failed reading; every other text fills the 21 columns,
// and only a paste makes it longer (later keys then add or delete one character at a time).
void ExpectDisplayRule(Verdict& v, const KeyRule& rule, const EngineChecker::Snapshot& b,
                       const EngineState& a, bool failedReading, bool foreignText) {
    const std::string& text = a.DisplayText;
    const bool paste = rule.group == Group::PasteKey || rule.group == Group::PasteMenu;
    if (text.empty()) {
        v(rule.group == Group::Clear || rule.group == Group::Delete || b.DisplayText.empty(),
          "the display became empty without a clear");
    } else if (text == "0") {
        v(failedReading || b.DisplayText == "0", "the unpadded 0 without a failed reading");
    } else {
        v(text.size() >= DisplayWidth, "the display text is shorter than 21 characters");
    }
    if (text.size() > DisplayWidth && !paste) {
        const std::size_t was = b.DisplayText.size();
        v(was > DisplayWidth && text.size() <= was + 1 && text.size() + 1 >= was,
          "a key other than paste made the display text longer than 21 characters");
    }
    if (!foreignText) {
        const std::string_view body = Stripped(text);
        v(std::all_of(body.begin(), body.end(), IsTypedCharacter),
          "the display holds a character no key types and no value shows");
    }
}

std::string ColourName(DisplayColour c) {
    return c == DisplayColour::Lime ? "lime" : "green";
}

std::string Number(Extended x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", x);
    return text;
}

}  // namespace

std::string EngineChecker::CheckState(const EngineState& s) {
    Verdict v;
    v(s.PendingOp >= opNone && s.PendingOp <= opIntMod, "PendingOp outside 0..8");
    v(s.OperatorPressed == 0 || s.OperatorPressed == 1, "OperatorPressed not 0 or 1");
    v(s.ResultShown == 0 || s.ResultShown == 1, "ResultShown not 0 or 1");
    v(s.RadianMode == 0 || s.RadianMode == 1, "RadianMode not 0 or 1");
    v(s.AverageState <= 2, "AverageState outside 0..2");
    v(s.Colour == DisplayColour::Lime || s.Colour == DisplayColour::Green, "no display colour");
    if (s.AverageState != 0) {
        v(s.AverageCount >= 0 &&
              s.AverageSamples.size() == static_cast<std::size_t>(s.AverageCount) + 1,
          "while collecting, the samples are not AverageCount + 1 long");
    }
    v(std::isfinite(s.Accumulator), "Accumulator is not finite");
    v(std::isfinite(s.Operand), "Operand is not finite");
    v(std::isfinite(s.MemoryValue), "MemoryValue is not finite");
    return std::move(v).Result();
}

EngineChecker::Snapshot EngineChecker::Capture(const EngineState& s) {
    Snapshot b;
    b.X = s.Accumulator;
    b.Y = s.Operand;
    b.M = s.MemoryValue;
    b.PendingOp = s.PendingOp;
    b.OperatorPressed = s.OperatorPressed;
    b.ResultShown = s.ResultShown;
    b.RadianMode = s.RadianMode;
    b.AverageState = s.AverageState;
    b.AverageCount = s.AverageCount;
    b.SampleSlots = s.AverageSamples.size();
    b.DisplayText = s.DisplayText;
    b.Colour = s.Colour;
    return b;
}

void EngineChecker::BeforeKey(const EngineState& s, const Clipboard& clipboard) {
    before_ = Capture(s);
    before_.ClipboardText = clipboard.Text();
}

std::string EngineChecker::AfterKey(std::string_view token, const EngineState& s,
                                    const Clipboard& clipboard,
                                    const std::optional<std::string>& fault) {
    Verdict v;
    v.Take(CheckState(s));
    const KeyRule* rule = FindRule(token);
    if (rule == nullptr) return std::move(v).Result();

    const bool paste = rule->group == Group::PasteKey || rule->group == Group::PasteMenu;
    if (paste && !IsTypeable(before_.ClipboardText)) foreignText_ = true;

    const Reading r = ReadingFor(*rule, before_);
    ExpectDisplayRule(v, *rule, before_, s, !fault && r.Failed(), foreignText_);
    if (fault) {
        ExpectFault(v, *rule, before_, r, s, *fault);
    } else {
        ExpectCompleted(v, *rule, before_, r, s, clipboard);
    }
    return std::move(v).Result();
}

bool EngineChecker::KnowsKey(std::string_view token) {
    return FindRule(token) != nullptr;
}

std::string EngineChecker::Describe(const Snapshot& b) {
    return "X=" + Number(b.X) + " Y=" + Number(b.Y) + " M=" + Number(b.M) +
           " PendingOp=" + std::to_string(b.PendingOp) +
           " OperatorPressed=" + std::to_string(b.OperatorPressed) +
           " ResultShown=" + std::to_string(b.ResultShown) +
           " RadianMode=" + std::to_string(b.RadianMode) +
           " AverageState=" + std::to_string(b.AverageState) +
           " AverageCount=" + std::to_string(b.AverageCount) + " colour=" + ColourName(b.Colour) +
           " display=\"" + b.DisplayText + "\"";
}

}  // namespace calc::fuzz
