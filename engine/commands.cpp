#include "commands.h"

#include <algorithm>
#include <array>

#include "engine.h"

namespace calc {

namespace {

// Wraps a routine of the engine state alone as a command.
template <void (*Routine)(EngineState&)>
void Plain(EngineState& s, Clipboard&) {
    Routine(s);
}

template <char Character>
void Digit(EngineState& s, Clipboard&) {
    EnterDigit(s, Character);
}

template <PendingOpCode Code>
void Operator(EngineState& s, Clipboard&) {
    ApplyOperator(s, Code);
}

// The keyboard's Delete clears the memory register as well as the calculator.
void ClearMemoryAndAll(EngineState& s, Clipboard&) {
    MemoryClear(s);
    ClearAll(s);
}

constexpr std::array kCommands = {
    NamedCommand{"0", Digit<'0'>},
    NamedCommand{"1", Digit<'1'>},
    NamedCommand{"2", Digit<'2'>},
    NamedCommand{"3", Digit<'3'>},
    NamedCommand{"4", Digit<'4'>},
    NamedCommand{"5", Digit<'5'>},
    NamedCommand{"6", Digit<'6'>},
    NamedCommand{"7", Digit<'7'>},
    NamedCommand{"8", Digit<'8'>},
    NamedCommand{"9", Digit<'9'>},
    NamedCommand{"A", Digit<'A'>},
    NamedCommand{"B", Digit<'B'>},
    NamedCommand{"C", Digit<'C'>},
    NamedCommand{"D", Digit<'D'>},
    NamedCommand{"E", Digit<'E'>},
    NamedCommand{"F", Digit<'F'>},
    NamedCommand{",", Plain<EnterPoint>},
    NamedCommand{".", Plain<EnterPoint>},
    NamedCommand{"e", Plain<EnterExponent>},
    NamedCommand{"$", Plain<EnterHexPrefix>},
    NamedCommand{"h", Plain<EnterHexSuffix>},
    NamedCommand{"Clear", Plain<ClearAll>},
    NamedCommand{"Back", Plain<Backspace>},
    NamedCommand{"Del", ClearMemoryAndAll},
    NamedCommand{"+", Operator<opAdd>},
    NamedCommand{"-", Plain<MinusKey>},
    NamedCommand{"x", Operator<opMultiply>},
    NamedCommand{"/", Operator<opDivide>},
    NamedCommand{"X^Y", Operator<opPower>},
    NamedCommand{"LogN", Operator<opLogBase>},
    NamedCommand{"Div", Operator<opIntDiv>},
    NamedCommand{"Mod", Operator<opIntMod>},
    NamedCommand{"=", Plain<Evaluate>},
    NamedCommand{"%", Plain<PercentKey>},
    NamedCommand{"pi", Plain<EnterPi>},
    NamedCommand{"Euler", Plain<EnterE>},
    NamedCommand{"Hex", Plain<ToggleHex>},
    NamedCommand{"M", Plain<MemoryRecall>},
    NamedCommand{"M+", Plain<MemoryAdd>},
    NamedCommand{"M-", Plain<MemorySubtract>},
    NamedCommand{"CM", Plain<MemoryClear>},
    NamedCommand{"Avr", Plain<AverageCommand>},
    NamedCommand{"1/X", Plain<Reciprocal>},
    NamedCommand{"Sqrt", Plain<SquareRoot>},
    NamedCommand{"X^2", Plain<Square>},
    NamedCommand{"Ln", Plain<NaturalLog>},
    NamedCommand{"Lg", Plain<DecimalLog>},
    NamedCommand{"Log", Plain<BinaryLog>},
    NamedCommand{"Sin", Plain<Sine>},
    NamedCommand{"Cos", Plain<Cosine>},
    NamedCommand{"Tan", Plain<Tangent>},
    NamedCommand{"Ctg", Plain<Cotangent>},
    NamedCommand{"ArcSin", Plain<ArcSine>},
    NamedCommand{"ArcCos", Plain<ArcCosine>},
    NamedCommand{"ArcTan", Plain<ArcTangent>},
    NamedCommand{"ArcCtg", Plain<ArcCotangent>},
    NamedCommand{"Degree", Plain<SelectDegrees>},
    NamedCommand{"Radian", Plain<SelectRadians>},
    NamedCommand{"Copy", CopyToClipboard},
    NamedCommand{"Ins", PasteFromClipboard},
    NamedCommand{"Paste", PasteFromMenu},
};

}  // namespace

std::span<const NamedCommand> AllCommands() {
    return kCommands;
}

const NamedCommand* FindCommand(std::string_view token) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const NamedCommand& c) { return c.token == token; });
    return it == kCommands.end() ? nullptr : &*it;
}

}  // namespace calc
