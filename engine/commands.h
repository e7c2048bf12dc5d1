#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "average.h"
#include "binary_ops.h"
#include "clipboard.h"
#include "clipboard_exchange.h"
#include "engine_state.h"
#include "entry.h"
#include "hex_toggle.h"
#include "memory.h"
#include "unary.h"
#include "value_format.h"

namespace calc {

// Every command of the calculator: what a key of the keypad, a keyboard shortcut, an angle-unit
// radio button or a menu item of the display runs. The keys name their command with these, so a
// misspelt command does not build.
enum class Command : std::uint8_t {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    DigitA,
    DigitB,
    DigitC,
    DigitD,
    DigitE,
    DigitF,
    Comma,
    Period,
    Exponent,
    HexPrefix,
    HexSuffix,
    Clear,
    Back,
    Delete,
    Add,
    Minus,
    Multiply,
    Divide,
    Power,
    LogBase,
    IntDiv,
    IntMod,
    Equals,
    Percent,
    Pi,
    Euler,
    Hex,
    MemoryRecall,
    MemoryAdd,
    MemorySubtract,
    MemoryClear,
    Average,
    Reciprocal,
    SquareRoot,
    Square,
    NaturalLog,
    DecimalLog,
    BinaryLog,
    Sine,
    Cosine,
    Tangent,
    Cotangent,
    ArcSine,
    ArcCosine,
    ArcTangent,
    ArcCotangent,
    Degrees,
    Radians,
    Copy,
    PasteKey,
    PasteMenu,  // the display's context menu: a paste that keeps the colour
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::PasteMenu) + 1;

// The kinds of command; the commands of a kind follow the same rules.
enum class CommandGroup : std::uint8_t {
    Entry,      // types one character of the number being entered
    Erase,      // takes back the last character, or clears
    Operator,   // a binary operation whose second operand comes next; minus may be a sign instead
    Result,     // = and %, which complete the pending operation
    Constant,   // shows pi or e as a new entry
    Hex,        // converts the shown integer between decimal and hexadecimal text
    Memory,     // the memory register
    Average,    // average mode
    Function,   // replaces the shown number by a function of it
    AngleUnit,  // the angle unit of the trigonometric functions
    Clipboard,  // copy and paste
};

using CommandFn = void (*)(EngineState&, Clipboard&);

struct CommandInfo {
    Command command;
    // Its name for calc-keys and the fuzz inputs: the keypad caption, or a word for the commands
    // whose key has none.
    std::string_view token;
    CommandFn run;
    CommandGroup group;
    char typed = 0;                    // Entry: the character it types
    PendingOpCode operation = opNone;  // Operator: the operation it leaves pending
};

namespace command_rows {

template <void (*Routine)(EngineState&)>
void Plain(EngineState& s, Clipboard&) {
    Routine(s);
}

template <char Character>
void EnterCharacter(EngineState& s, Clipboard&) {
    EnterDigit(s, Character);
}

template <PendingOpCode Code>
void ApplyCode(EngineState& s, Clipboard&) {
    ApplyOperator(s, Code);
}

template <char Character>
constexpr CommandInfo Digit(Command command, std::string_view token) {
    return {command, token, EnterCharacter<Character>, CommandGroup::Entry, Character};
}

template <PendingOpCode Code>
constexpr CommandInfo Operator(Command command, std::string_view token) {
    return {command, token, ApplyCode<Code>, CommandGroup::Operator, 0, Code};
}

template <void (*Routine)(EngineState&)>
constexpr CommandInfo Of(Command command, std::string_view token, CommandGroup group,
                         char typed = 0) {
    return {command, token, Plain<Routine>, group, typed};
}

}  // namespace command_rows

// The commands in the order of Command. The order is also how the fuzzer picks a command for a
// line that names none, so a new command goes at the end.
inline constexpr std::array<CommandInfo, kCommandCount> kCommands = [] {
    using namespace command_rows;
    using enum Command;
    using G = CommandGroup;
    return std::array<CommandInfo, kCommandCount>{
        Digit<'0'>(Digit0, "0"),
        Digit<'1'>(Digit1, "1"),
        Digit<'2'>(Digit2, "2"),
        Digit<'3'>(Digit3, "3"),
        Digit<'4'>(Digit4, "4"),
        Digit<'5'>(Digit5, "5"),
        Digit<'6'>(Digit6, "6"),
        Digit<'7'>(Digit7, "7"),
        Digit<'8'>(Digit8, "8"),
        Digit<'9'>(Digit9, "9"),
        Digit<'A'>(DigitA, "A"),
        Digit<'B'>(DigitB, "B"),
        Digit<'C'>(DigitC, "C"),
        Digit<'D'>(DigitD, "D"),
        Digit<'E'>(DigitE, "E"),
        Digit<'F'>(DigitF, "F"),
        Of<EnterPoint>(Comma, ",", G::Entry, ','),
        Of<EnterPoint>(Period, ".", G::Entry, ','),
        Of<EnterExponent>(Exponent, "e", G::Entry, 'e'),
        Of<EnterHexPrefix>(HexPrefix, "$", G::Entry, '$'),
        Of<EnterHexSuffix>(HexSuffix, "h", G::Entry, 'h'),
        Of<ClearAll>(Clear, "Clear", G::Erase),
        Of<Backspace>(Back, "Back", G::Erase),
        Of<ClearMemoryAndAll>(Delete, "Del", G::Erase),
        Operator<opAdd>(Add, "+"),
        CommandInfo{Minus, "-", Plain<MinusKey>, G::Operator, 0, opSubtract},
        Operator<opMultiply>(Multiply, "x"),
        Operator<opDivide>(Divide, "/"),
        Operator<opPower>(Power, "X^Y"),
        Operator<opLogBase>(LogBase, "LogN"),
        Operator<opIntDiv>(IntDiv, "Div"),
        Operator<opIntMod>(IntMod, "Mod"),
        Of<Evaluate>(Equals, "=", G::Result),
        Of<PercentKey>(Percent, "%", G::Result),
        Of<EnterPi>(Pi, "pi", G::Constant),
        Of<EnterE>(Euler, "Euler", G::Constant),
        Of<ToggleHex>(Hex, "Hex", G::Hex),
        Of<calc::MemoryRecall>(MemoryRecall, "M", G::Memory),
        Of<calc::MemoryAdd>(MemoryAdd, "M+", G::Memory),
        Of<calc::MemorySubtract>(MemorySubtract, "M-", G::Memory),
        Of<calc::MemoryClear>(MemoryClear, "CM", G::Memory),
        Of<AverageCommand>(Average, "Avr", G::Average),
        Of<calc::Reciprocal>(Reciprocal, "1/X", G::Function),
        Of<calc::SquareRoot>(SquareRoot, "Sqrt", G::Function),
        Of<calc::Square>(Square, "X^2", G::Function),
        Of<calc::NaturalLog>(NaturalLog, "Ln", G::Function),
        Of<calc::DecimalLog>(DecimalLog, "Lg", G::Function),
        Of<calc::BinaryLog>(BinaryLog, "Log", G::Function),
        Of<calc::Sine>(Sine, "Sin", G::Function),
        Of<calc::Cosine>(Cosine, "Cos", G::Function),
        Of<calc::Tangent>(Tangent, "Tan", G::Function),
        Of<calc::Cotangent>(Cotangent, "Ctg", G::Function),
        Of<calc::ArcSine>(ArcSine, "ArcSin", G::Function),
        Of<calc::ArcCosine>(ArcCosine, "ArcCos", G::Function),
        Of<calc::ArcTangent>(ArcTangent, "ArcTan", G::Function),
        Of<calc::ArcCotangent>(ArcCotangent, "ArcCtg", G::Function),
        Of<SelectDegrees>(Degrees, "Degree", G::AngleUnit),
        Of<SelectRadians>(Radians, "Radian", G::AngleUnit),
        CommandInfo{Copy, "Copy", CopyToClipboard, G::Clipboard},
        CommandInfo{PasteKey, "Ins", PasteFromClipboard, G::Clipboard},
        CommandInfo{PasteMenu, "Paste", PasteFromMenu, G::Clipboard},
    };
}();

constexpr const CommandInfo& InfoOf(Command command) {
    return kCommands[static_cast<std::size_t>(command)];
}

// nullptr for an unknown name.
constexpr const CommandInfo* FindCommand(std::string_view token) {
    for (const CommandInfo& info : kCommands)
        if (info.token == token) return &info;
    return nullptr;
}

namespace command_rows {

constexpr bool InCommandOrderWithUniqueTokens() {
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        if (kCommands[i].command != static_cast<Command>(i)) return false;
        if (FindCommand(kCommands[i].token) != &kCommands[i]) return false;
    }
    return true;
}
static_assert(InCommandOrderWithUniqueTokens(),
              "every command has its row, in the order of Command, under a name of its own");

}  // namespace command_rows

// The outcome of a command: nothing when it ran to its end, else the text of the error box that
// reports what stopped it: a floating-point fault, or any other failure of a step. What the
// command did before that stays.
using CommandOutcome = std::optional<std::string>;

CommandOutcome RunCommand(Command command, EngineState& s, Clipboard& clipboard);

}  // namespace calc
