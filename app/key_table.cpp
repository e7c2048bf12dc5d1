#include "key_table.h"

#include <algorithm>
#include <iterator>

namespace calc::app {
namespace {

constexpr int kRowTop[] = {8, 40, 72, 104, 144, 176, 208, 240, 272, 304, 348};
constexpr int kColumnLeft[] = {8, 80, 144, 208, 280};
constexpr int kKeyWidth = 57;
constexpr int kRightKeyWidth = 49;
constexpr int kKeyHeight = 25;

constexpr CaptionFont kFunctionFont{13, true, kNavy};
constexpr CaptionFont kPiFont{21, true, kTeal};
constexpr CaptionFont kHexFont{13, true, kTeal};
constexpr CaptionFont kEulerFont{16, true, kTeal};
constexpr CaptionFont kOperatorFont{19, false, kBlack};
constexpr CaptionFont kOperatorBoldFont{19, true, kBlack};
constexpr CaptionFont kBlackFont{16, true, kBlack};
constexpr CaptionFont kMemoryFont{16, true, kBlue};

constexpr auto Panel = KeyKind::Panel;
constexpr auto Button = KeyKind::Button;
constexpr bool Back = true;   // the focus goes back to the hidden focus holder
constexpr bool Stay = false;  // the focus stays where the click put it

// A key in the keypad's grid; the right-hand column is narrower.
constexpr KeyDefinition Key(std::string_view name, KeyKind kind, int row, int column,
                            std::string_view caption, CaptionFont font, std::string_view tooltip,
                            Command command, bool focusBack, std::string_view accessibleName,
                            std::string_view accessibleDescription, int width = 0) {
    return KeyDefinition{name,
                         kind,
                         kColumnLeft[column],
                         kRowTop[row],
                         width != 0 ? width : (column == 4 ? kRightKeyWidth : kKeyWidth),
                         kKeyHeight,
                         caption,
                         font,
                         tooltip,
                         command,
                         focusBack,
                         accessibleName,
                         accessibleDescription};
}

constexpr int kWideDigit = 59;

constexpr KeyDefinition kKeys[] = {
    Key("PanelSqX", Panel, 0, 0, "√X", kFunctionFont, "Alt-2", Command::SquareRoot, Stay,
        "Square root", "Replaces the shown number by its square root"),
    Key("PanelX2", Panel, 0, 1, "X^2", kFunctionFont, "Shift-2", Command::Square, Stay, "Square",
        "Replaces the shown number by its square"),
    Key("PanelXY", Panel, 0, 2, "X^Y", kFunctionFont, "Shift-^", Command::Power, Back, "Power",
        "Raises the shown number to the power of the next number"),
    Key("PanelInvX", Panel, 0, 3, "1/X", kFunctionFont, "Alt-/", Command::Reciprocal, Back,
        "Reciprocal", "Replaces the shown number by one divided by it"),
    Key("PanelHex", Panel, 0, 4, "Hex", kHexFont, "Ctrl-H", Command::Hex, Back, "Hexadecimal",
        "Converts the shown integer between decimal and hexadecimal notation"),

    Key("PanelLn", Panel, 1, 0, "Ln", kFunctionFont, "Alt-L", Command::NaturalLog, Back,
        "Natural logarithm", "Replaces the shown number by its natural logarithm"),
    Key("PanelLg", Panel, 1, 1, "Lg", kFunctionFont, "L", Command::DecimalLog, Back,
        "Decimal logarithm", "Replaces the shown number by its logarithm to the base 10"),
    Key("PanelLog", Panel, 1, 2, "Log", kFunctionFont, "Ctrl-L", Command::BinaryLog, Stay,
        "Binary logarithm", "Replaces the shown number by its logarithm to the base 2"),
    Key("PanelLogN", Panel, 1, 3, "LogN", kFunctionFont, "Ctrl-N", Command::LogBase, Stay,
        "Logarithm to a base", "Takes the logarithm of the shown number to the base of the next"),
    Key("PanelPi", Panel, 1, 4, "π", kPiFont, "Alt-P", Command::Pi, Back, "Pi",
        "Enters the number pi"),

    Key("PanelSin", Panel, 2, 0, "Sin", kFunctionFont, "S", Command::Sine, Back, "Sine",
        "Replaces the shown angle by its sine"),
    Key("PanelCos", Panel, 2, 1, "Cos", kFunctionFont, "O(буква)", Command::Cosine, Back, "Cosine",
        "Replaces the shown angle by its cosine"),
    Key("PanelTg", Panel, 2, 2, "Tan", kFunctionFont, "T", Command::Tangent, Back, "Tangent",
        "Replaces the shown angle by its tangent"),
    Key("PanelCtg", Panel, 2, 3, "Ctg", kFunctionFont, "N", Command::Cotangent, Back, "Cotangent",
        "Replaces the shown angle by its cotangent"),
    Key("PanelE", Panel, 2, 4, "e", kEulerFont, "Alt-E", Command::Euler, Back, "Euler's number",
        "Enters the number e"),

    Key("PanelArcSin", Panel, 3, 0, "ArcSin", kFunctionFont, "Alt-S", Command::ArcSine, Back,
        "Arc sine", "Replaces the shown number by the angle whose sine it is"),
    Key("PanelArcCos", Panel, 3, 1, "ArcCos", kFunctionFont, "Alt-O(буква)", Command::ArcCosine,
        Back, "Arc cosine", "Replaces the shown number by the angle whose cosine it is"),
    Key("PanelArcTan", Panel, 3, 2, "ArcTan", kFunctionFont, "Alt-T", Command::ArcTangent, Back,
        "Arc tangent", "Replaces the shown number by the angle whose tangent it is"),
    Key("Panel4", Panel, 3, 3, "ArcCtg", kFunctionFont, "Alt-N", Command::ArcCotangent, Back,
        "Arc cotangent", "Replaces the shown number by the angle whose cotangent it is"),
    Key("PanelAverage", Panel, 3, 4, "Avr", kBlackFont, "Ctrl-A", Command::Average, Stay, "Average",
        "Starts collecting the results of equals, or stops and shows their mean"),

    Key("PanelClear", Panel, 4, 0, "C", kWindowFont, "Esc, Del, C", Command::Clear, Back, "Clear",
        "Clears the display and the pending operation"),
    Key("Button1", Button, 4, 1, "1", kWindowFont, "1", Command::Digit1, Back, "Digit 1",
        "Types the digit 1", kWideDigit),
    Key("Button2", Button, 4, 2, "2", kWindowFont, "2", Command::Digit2, Back, "Digit 2",
        "Types the digit 2"),
    Key("Button3", Button, 4, 3, "3", kWindowFont, "3", Command::Digit3, Back, "Digit 3",
        "Types the digit 3"),
    Key("ButtonPlus", Button, 4, 4, "+", kOperatorFont, "Shift+", Command::Add, Back, "Plus",
        "Adds the next number"),

    Key("PanelBack", Panel, 5, 0, "Back", kWindowFont, "BackSp", Command::Back, Back, "Backspace",
        "Deletes the last character, or cancels the operator just chosen"),
    Key("Button4", Button, 5, 1, "4", kWindowFont, "4", Command::Digit4, Back, "Digit 4",
        "Types the digit 4", kWideDigit),
    Key("Button5", Button, 5, 2, "5", kWindowFont, "5", Command::Digit5, Back, "Digit 5",
        "Types the digit 5"),
    Key("Button6", Button, 5, 3, "6", kWindowFont, "6", Command::Digit6, Back, "Digit 6",
        "Types the digit 6"),
    Key("ButtonMinus", Button, 5, 4, "-", kOperatorBoldFont, "-", Command::Minus, Back, "Minus",
        "Subtracts the next number, or types a minus sign"),

    Key("PanelClearMem", Panel, 6, 0, "CM", kWindowFont, "Alt-c, Del", Command::MemoryClear, Back,
        "Memory clear", "Sets the memory to zero"),
    Key("Button7", Button, 6, 1, "7", kWindowFont, "7", Command::Digit7, Back, "Digit 7",
        "Types the digit 7"),
    Key("Button8", Button, 6, 2, "8", kWindowFont, "8", Command::Digit8, Back, "Digit 8",
        "Types the digit 8"),
    Key("Button9", Button, 6, 3, "9", kWindowFont, "9", Command::Digit9, Back, "Digit 9",
        "Types the digit 9"),
    Key("ButtonMul", Button, 6, 4, "x", kOperatorFont, "Shift *", Command::Multiply, Back,
        "Multiply", "Multiplies by the next number"),

    Key("PanelCopy", Panel, 7, 0, "Copy", kWindowFont, "Ctrl - Ins, Shift - Del", Command::Copy,
        Back, "Copy", "Copies the shown number to the clipboard"),
    Key("ButtonEd", Button, 7, 1, "e", kWindowFont, "Shift-E", Command::Exponent, Back, "Exponent",
        "Types the exponent mark"),
    Key("Button10", Button, 7, 2, "0", kWindowFont, "0(цифра)", Command::Digit0, Back, "Digit 0",
        "Types the digit 0"),
    Key("ButtonPoint", Button, 7, 3, ".", kOperatorBoldFont, ". или ,", Command::Comma, Back,
        "Decimal point", "Types the decimal separator"),
    Key("ButtonDiv", Button, 7, 4, "/", kBlackFont, "/", Command::Divide, Back, "Divide",
        "Divides by the next number"),

    Key("PanelIns", Panel, 8, 0, "Ins", kWindowFont, "Shift-Ins", Command::PasteKey, Stay, "Paste",
        "Pastes a number from the clipboard"),
    Key("ButtonA", Button, 8, 1, "A", kBlackFont, "A", Command::DigitA, Stay, "Hex digit A",
        "Types the hexadecimal digit A"),
    Key("ButtonB", Button, 8, 2, "B", kBlackFont, "B", Command::DigitB, Stay, "Hex digit B",
        "Types the hexadecimal digit B"),
    Key("ButtonC", Button, 8, 3, "C", kBlackFont, "C", Command::DigitC, Stay, "Hex digit C",
        "Types the hexadecimal digit C"),
    Key("ButtonDivD", Button, 8, 4, "Div", kBlackFont, "Alt-D", Command::IntDiv, Stay,
        "Integer division", "Divides by the next number and drops the remainder"),

    Key("ButtonSS", Button, 9, 0, "$", kBlackFont, "$", Command::HexPrefix, Stay,
        "Hexadecimal prefix", "Begins a hexadecimal number with the dollar sign"),
    Key("ButtonD", Button, 9, 1, "D", kBlackFont, "D", Command::DigitD, Stay, "Hex digit D",
        "Types the hexadecimal digit D"),
    Key("ButtonE", Button, 9, 2, "E", kBlackFont, "Shift-E", Command::DigitE, Stay, "Hex digit E",
        "Types the hexadecimal digit E"),
    Key("ButtonF", Button, 9, 3, "F", kBlackFont, "F", Command::DigitF, Stay, "Hex digit F",
        "Types the hexadecimal digit F"),
    Key("ButtonDivM", Button, 9, 4, "Mod", kBlackFont, "Alt-M", Command::IntMod, Stay, "Remainder",
        "Gives the remainder of the division by the next number"),

    Key("PanelPercent", Panel, 10, 0, "%", kBlackFont, "Shift-%", Command::Percent, Back, "Percent",
        "Takes a percentage"),
    Key("PanelMem", Panel, 10, 1, "M", kMemoryFont, "M", Command::MemoryRecall, Back,
        "Memory recall", "Shows the number held in memory"),
    Key("PanelMemPlus", Panel, 10, 2, "M+", kMemoryFont, "Alt+", Command::MemoryAdd, Back,
        "Memory add", "Adds the shown number to memory"),
    Key("PanelMemMinus", Panel, 10, 3, "M-", kMemoryFont, "Alt-", Command::MemorySubtract, Back,
        "Memory subtract", "Subtracts the shown number from memory"),
    Key("ButtonOk", Button, 10, 4, "=", kOperatorFont, "Enter, =", Command::Equals, Back, "Equals",
        "Completes the calculation"),
};

static_assert(std::size(kKeys) == 55, "the keypad has eleven rows of five keys");

}  // namespace

std::span<const KeyDefinition> Keys() {
    return kKeys;
}

const KeyDefinition* TwinKey(Command command) {
    if (command == Command::Delete) command = Command::Clear;
    const auto found =
        std::find_if(std::begin(kKeys), std::end(kKeys),
                     [command](const KeyDefinition& k) { return k.command == command; });
    return found == std::end(kKeys) ? nullptr : found;
}

}  // namespace calc::app
