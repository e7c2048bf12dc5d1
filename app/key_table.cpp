/*
 * Holds the keypad as a table built at compile time and answers lookups in it. Each entry goes
 * through Key(), which turns a row and column into pixels and fills a KeyDefinition. Keys() hands
 * out the table as a span, from which the main window makes one widget per entry, and TwinKey()
 * searches the same table by command to find the key to show pressed. Both point into one constant
 * array that lives as long as the program, so callers may keep the references. The texts stay
 * untranslated here; the window looks them up in the catalogues.
 */
#include "key_table.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace calc::app {
namespace {

// Top edges by row number, 0 to 10, inside the keypad frame. Most steps are 32 pixels, which
// leaves 7 between keys 25 high. The step from row 3 to row 4 is 40 (104 to 144) and from row 9 to
// row 10 it is 44 (304 to 348), so the rows stand in three separate blocks.
constexpr int kRowTop[] = {8, 40, 72, 104, 144, 176, 208, 240, 272, 304, 348};
// Left edges by column number, 0 to 4. With keys 57 wide the gaps are 15, 7, 7 and 15 pixels:
// column 0 ends at 8 + 57 = 65 and column 1 begins at 80, while column 1 ends at 137 and column 2
// begins at 144. The outer columns thus stand apart from the middle three.
constexpr int kColumnLeft[] = {8, 80, 144, 208, 280};
// Used when an entry passes no width of its own and is not in column 4. A larger value eats into
// the 7-pixel gaps of the middle columns.
constexpr int kKeyWidth = 57;
constexpr int kRightKeyWidth = 49;
// One height serves every row, so it must not exceed the smallest step in kRowTop, 32, or keys of
// neighbouring rows overlap. The last row ends at 348 + 25 = 373.
constexpr int kKeyHeight = 25;

// The members are pixel size, bold and colour, in that order. These fonts differ from kWindowFont,
// which the digits 0 to 9, the exponent key, C, Back, CM, Copy and Ins take from the header.
constexpr CaptionFont kFunctionFont{13, true, kNavy};
constexpr CaptionFont kPiFont{21, true, kTeal};
constexpr CaptionFont kHexFont{13, true, kTeal};
constexpr CaptionFont kEulerFont{16, true, kTeal};
// Serves plus, multiply and equals. Minus and the decimal point take the bold variant below at the
// same size, and divide takes kBlackFont, so a change to the look of all the operators touches
// three constants.
constexpr CaptionFont kOperatorFont{19, false, kBlack};
constexpr CaptionFont kOperatorBoldFont{19, true, kBlack};
// Shared by keys of different sorts: divide, Div, Mod, percent, Avr, the dollar sign and the
// hexadecimal digits A to F. A change meant for one of them needs a constant of its own.
constexpr CaptionFont kBlackFont{16, true, kBlack};
// Used by M, M+ and M-; CM is not among them and keeps the maroon of the window font.
constexpr CaptionFont kMemoryFont{16, true, kBlue};

constexpr auto Panel = KeyKind::Panel;
constexpr auto Button = KeyKind::Button;
// The focus goes to the holder only if the command ends without a fault and the tape does not have
// the focus. These values govern clicks: a command typed on the keyboard brings its own
// AfterCommand in the KeyDecision.
constexpr auto FocusHolder = AfterCommand::FocusHolder;
constexpr auto Stay = AfterCommand::Stay;  // the focus stays where the click put it

// A key in the keypad's grid; the right-hand column is narrower.
constexpr KeyDefinition Key(std::string_view name, KeyKind kind, int row, int column,
                            std::string_view caption, CaptionFont font, std::string_view tooltip,
                            Command command, AfterCommand after, std::string_view accessibleName,
                            std::string_view accessibleDescription, int width = 0) {
    // The initialisers are positional and must follow the member order of KeyDefinition. Left
    // comes before top, so the column is looked up before the row; left, top, width and height are
    // all ints, and a swap would compile. Width 0, the default, means the width of the column. Row
    // 0, column 4 gives left 280, top 8, width 49 and height 25; row 4, column 1 with width 59
    // gives left 80, top 144 and width 59. Because the table is constexpr, a row above 10 or a
    // column above 4 stops the build.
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
                         after,
                         accessibleName,
                         accessibleDescription};
}

// Passed for the digits 1 and 4 only, while 7, below them in the same column, keeps 57. It narrows
// their gap to column 2 from 7 pixels to 5, as 80 + 59 = 139 and the next key begins at 144.
constexpr int kWideDigit = 59;

// The texts that are words are marked for the catalogues; the window translates each caption,
// tooltip, name and description in the context of its kind (KeyCaption, KeyTooltip, KeyName,
// KeyDescription), so mathematical captions and keyboard names pass through unchanged.
constexpr KeyDefinition kKeys[] = {
    Key("PanelSqX", Panel, 0, 0, "√X", kFunctionFont, "Alt-2", Command::SquareRoot, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Square root"),
        QT_TRANSLATE_NOOP("KeyDescription", "Replaces the shown number by its square root")),
    Key("PanelX2", Panel, 0, 1, "X^2", kFunctionFont, "Shift-2", Command::Square, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Square"),
        QT_TRANSLATE_NOOP("KeyDescription", "Replaces the shown number by its square")),
    Key("PanelXY", Panel, 0, 2, "X^Y", kFunctionFont, "Shift-^", Command::Power, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Power"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Raises the shown number to the power of the next number")),
    Key("PanelInvX", Panel, 0, 3, "1/X", kFunctionFont, "Alt-/", Command::Reciprocal, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Reciprocal"),
        QT_TRANSLATE_NOOP("KeyDescription", "Replaces the shown number by one divided by it")),
    Key("PanelHex", Panel, 0, 4, "Hex", kHexFont, "Ctrl-H", Command::Hex, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Hexadecimal"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Converts the shown integer between decimal and hexadecimal notation")),

    Key("PanelLn", Panel, 1, 0, "Ln", kFunctionFont, "Alt-L", Command::NaturalLog, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Natural logarithm"),
        QT_TRANSLATE_NOOP("KeyDescription", "Replaces the shown number by its natural logarithm")),
    Key("PanelLg", Panel, 1, 1, "Lg", kFunctionFont, "L", Command::DecimalLog, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Decimal logarithm"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Replaces the shown number by its logarithm to the base 10")),
    Key("PanelLog", Panel, 1, 2, "Log", kFunctionFont, "Ctrl-L", Command::BinaryLog, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Binary logarithm"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Replaces the shown number by its logarithm to the base 2")),
    Key("PanelLogN", Panel, 1, 3, "LogN", kFunctionFont, "Ctrl-N", Command::LogBase, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Logarithm to a base"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Takes the logarithm of the shown number to the base of the next")),
    Key("PanelPi", Panel, 1, 4, "π", kPiFont, "Alt-P", Command::Pi, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Pi"),
        QT_TRANSLATE_NOOP("KeyDescription", "Enters the number pi")),

    Key("PanelSin", Panel, 2, 0, "Sin", kFunctionFont, "S", Command::Sine, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Sine"),
        QT_TRANSLATE_NOOP("KeyDescription", "Replaces the shown angle by its sine")),
    Key("PanelCos", Panel, 2, 1, "Cos", kFunctionFont, QT_TRANSLATE_NOOP("KeyTooltip", "O(буква)"),
        Command::Cosine, FocusHolder, QT_TRANSLATE_NOOP("KeyName", "Cosine"),
        QT_TRANSLATE_NOOP("KeyDescription", "Replaces the shown angle by its cosine")),
    Key("PanelTg", Panel, 2, 2, "Tan", kFunctionFont, "T", Command::Tangent, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Tangent"),
        QT_TRANSLATE_NOOP("KeyDescription", "Replaces the shown angle by its tangent")),
    Key("PanelCtg", Panel, 2, 3, "Ctg", kFunctionFont, "N", Command::Cotangent, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Cotangent"),
        QT_TRANSLATE_NOOP("KeyDescription", "Replaces the shown angle by its cotangent")),
    Key("PanelE", Panel, 2, 4, "e", kEulerFont, "Alt-E", Command::Euler, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Euler's number"),
        QT_TRANSLATE_NOOP("KeyDescription", "Enters the number e")),

    Key("PanelArcSin", Panel, 3, 0, "ArcSin", kFunctionFont, "Alt-S", Command::ArcSine, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Arc sine"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Replaces the shown number by the angle whose sine it is")),
    Key("PanelArcCos", Panel, 3, 1, "ArcCos", kFunctionFont,
        QT_TRANSLATE_NOOP("KeyTooltip", "Alt-O(буква)"), Command::ArcCosine, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Arc cosine"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Replaces the shown number by the angle whose cosine it is")),
    Key("PanelArcTan", Panel, 3, 2, "ArcTan", kFunctionFont, "Alt-T", Command::ArcTangent,
        FocusHolder, QT_TRANSLATE_NOOP("KeyName", "Arc tangent"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Replaces the shown number by the angle whose tangent it is")),
    Key("Panel4", Panel, 3, 3, "ArcCtg", kFunctionFont, "Alt-N", Command::ArcCotangent, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Arc cotangent"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Replaces the shown number by the angle whose cotangent it is")),
    Key("PanelAverage", Panel, 3, 4, "Avr", kBlackFont, "Ctrl-A", Command::Average, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Average"),
        QT_TRANSLATE_NOOP(
            "KeyDescription",
            "Starts collecting the results of equals, or stops and shows their mean")),

    Key("PanelClear", Panel, 4, 0, "C", kWindowFont, "Esc, Del, C", Command::Clear, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Clear"),
        QT_TRANSLATE_NOOP("KeyDescription", "Clears the display and the pending operation")),
    Key("Button1", Button, 4, 1, "1", kWindowFont, "1", Command::Digit1, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 1"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 1"), kWideDigit),
    Key("Button2", Button, 4, 2, "2", kWindowFont, "2", Command::Digit2, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 2"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 2")),
    Key("Button3", Button, 4, 3, "3", kWindowFont, "3", Command::Digit3, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 3"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 3")),
    Key("ButtonPlus", Button, 4, 4, "+", kOperatorFont, "Shift+", Command::Add, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Plus"),
        QT_TRANSLATE_NOOP("KeyDescription", "Adds the next number")),

    Key("PanelBack", Panel, 5, 0, QT_TRANSLATE_NOOP("KeyCaption", "Back"), kWindowFont, "BackSp",
        Command::Back, FocusHolder, QT_TRANSLATE_NOOP("KeyName", "Backspace"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Deletes the last character, or cancels the operator just chosen")),
    Key("Button4", Button, 5, 1, "4", kWindowFont, "4", Command::Digit4, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 4"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 4"), kWideDigit),
    Key("Button5", Button, 5, 2, "5", kWindowFont, "5", Command::Digit5, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 5"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 5")),
    Key("Button6", Button, 5, 3, "6", kWindowFont, "6", Command::Digit6, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 6"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 6")),
    Key("ButtonMinus", Button, 5, 4, "-", kOperatorBoldFont, "-", Command::Minus, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Minus"),
        QT_TRANSLATE_NOOP("KeyDescription", "Subtracts the next number, or types a minus sign")),

    Key("PanelClearMem", Panel, 6, 0, "CM", kWindowFont, "Alt-c, Del", Command::MemoryClear,
        FocusHolder, QT_TRANSLATE_NOOP("KeyName", "Memory clear"),
        QT_TRANSLATE_NOOP("KeyDescription", "Sets the memory to zero")),
    Key("Button7", Button, 6, 1, "7", kWindowFont, "7", Command::Digit7, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 7"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 7")),
    Key("Button8", Button, 6, 2, "8", kWindowFont, "8", Command::Digit8, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 8"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 8")),
    Key("Button9", Button, 6, 3, "9", kWindowFont, "9", Command::Digit9, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Digit 9"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 9")),
    Key("ButtonMul", Button, 6, 4, "x", kOperatorFont, "Shift *", Command::Multiply, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Multiply"),
        QT_TRANSLATE_NOOP("KeyDescription", "Multiplies by the next number")),

    Key("PanelCopy", Panel, 7, 0, QT_TRANSLATE_NOOP("KeyCaption", "Copy"), kWindowFont,
        "Ctrl - Ins, Shift - Del", Command::Copy, FocusHolder, QT_TRANSLATE_NOOP("KeyName", "Copy"),
        QT_TRANSLATE_NOOP("KeyDescription", "Copies the shown number to the clipboard")),
    Key("ButtonEd", Button, 7, 1, "e", kWindowFont, "Shift-E", Command::Exponent, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Exponent"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the exponent mark")),
    Key("Button10", Button, 7, 2, "0", kWindowFont, QT_TRANSLATE_NOOP("KeyTooltip", "0(цифра)"),
        Command::Digit0, FocusHolder, QT_TRANSLATE_NOOP("KeyName", "Digit 0"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the digit 0")),
    Key("ButtonPoint", Button, 7, 3, ".", kOperatorBoldFont,
        QT_TRANSLATE_NOOP("KeyTooltip", ". или ,"), Command::Comma, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Decimal point"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the decimal separator")),
    Key("ButtonDiv", Button, 7, 4, "/", kBlackFont, "/", Command::Divide, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Divide"),
        QT_TRANSLATE_NOOP("KeyDescription", "Divides by the next number")),

    Key("PanelIns", Panel, 8, 0, "Ins", kWindowFont, "Shift-Ins", Command::PasteKey, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Paste"),
        QT_TRANSLATE_NOOP("KeyDescription", "Pastes a number from the clipboard")),
    Key("ButtonA", Button, 8, 1, "A", kBlackFont, "A", Command::DigitA, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Hex digit A"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the hexadecimal digit A")),
    Key("ButtonB", Button, 8, 2, "B", kBlackFont, "B", Command::DigitB, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Hex digit B"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the hexadecimal digit B")),
    Key("ButtonC", Button, 8, 3, "C", kBlackFont, "C", Command::DigitC, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Hex digit C"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the hexadecimal digit C")),
    Key("ButtonDivD", Button, 8, 4, "Div", kBlackFont, "Alt-D", Command::IntDiv, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Integer division"),
        QT_TRANSLATE_NOOP("KeyDescription", "Divides by the next number and drops the remainder")),

    Key("ButtonSS", Button, 9, 0, "$", kBlackFont, "$", Command::HexPrefix, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Hexadecimal prefix"),
        QT_TRANSLATE_NOOP("KeyDescription", "Begins a hexadecimal number with the dollar sign")),
    Key("ButtonD", Button, 9, 1, "D", kBlackFont, "D", Command::DigitD, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Hex digit D"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the hexadecimal digit D")),
    Key("ButtonE", Button, 9, 2, "E", kBlackFont, "Shift-E", Command::DigitE, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Hex digit E"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the hexadecimal digit E")),
    Key("ButtonF", Button, 9, 3, "F", kBlackFont, "F", Command::DigitF, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Hex digit F"),
        QT_TRANSLATE_NOOP("KeyDescription", "Types the hexadecimal digit F")),
    Key("ButtonDivM", Button, 9, 4, "Mod", kBlackFont, "Alt-M", Command::IntMod, Stay,
        QT_TRANSLATE_NOOP("KeyName", "Remainder"),
        QT_TRANSLATE_NOOP("KeyDescription",
                          "Gives the remainder of the division by the next number")),

    Key("PanelPercent", Panel, 10, 0, "%", kBlackFont, "Shift-%", Command::Percent, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Percent"),
        QT_TRANSLATE_NOOP("KeyDescription", "Takes a percentage")),
    Key("PanelMem", Panel, 10, 1, "M", kMemoryFont, "M", Command::MemoryRecall, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Memory recall"),
        QT_TRANSLATE_NOOP("KeyDescription", "Shows the number held in memory")),
    Key("PanelMemPlus", Panel, 10, 2, "M+", kMemoryFont, "Alt+", Command::MemoryAdd, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Memory add"),
        QT_TRANSLATE_NOOP("KeyDescription", "Adds the shown number to memory")),
    Key("PanelMemMinus", Panel, 10, 3, "M-", kMemoryFont, "Alt-", Command::MemorySubtract,
        FocusHolder, QT_TRANSLATE_NOOP("KeyName", "Memory subtract"),
        QT_TRANSLATE_NOOP("KeyDescription", "Subtracts the shown number from memory")),
    Key("ButtonOk", Button, 10, 4, "=", kOperatorFont, "Enter, =", Command::Equals, FocusHolder,
        QT_TRANSLATE_NOOP("KeyName", "Equals"),
        QT_TRANSLATE_NOOP("KeyDescription", "Completes the calculation")),
};

// Eleven rows times five columns. The check counts the entries but does not compare places, so a
// new or moved entry must be given a free row and column by hand. Names must be unique too, since
// the window files each widget under its name, and two names are spelled out there: PanelAverage,
// looked up for the status line, and ButtonOk, the one key given Qt::StrongFocus.
static_assert(std::size(kKeys) == 55, "the keypad has eleven rows of five keys");

}  // namespace

std::span<const KeyDefinition> Keys() {
    // No copy is made. The window's click handlers hold references to these entries long after the
    // call returns, which works because the array has static storage; a table local to this
    // function would leave them dangling. The order of the entries is the order in which the
    // window creates the keys.
    return kKeys;
}

// Searches from the first entry and stops at the first match. Each command stands in the table
// once, so the order of the entries does not affect the answer; a second key for a command would
// never be found here. Commands without a key, such as PasteMenu or Degrees, give nullptr.
const KeyDefinition* TwinKey(Command command) {
    // No entry has the command Delete, so without this step the search would find nothing. Only
    // the local copy changes: the caller shows PanelClear pressed and still runs Delete itself.
    if (command == Command::Delete) command = Command::Clear;
    const auto found =
        std::find_if(std::begin(kKeys), std::end(kKeys),
                     [command](const KeyDefinition& k) { return k.command == command; });
    // Iterators of a plain array are pointers, so a match can be returned as it is. The end
    // pointer lies one past the last key and must not be dereferenced; PressTwin tests for nullptr
    // and returns without pressing a key.
    return found == std::end(kKeys) ? nullptr : found;
}

}  // namespace calc::app
