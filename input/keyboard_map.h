#pragma once

#include <array>
#include <optional>
#include <span>

#include "commands.h"
#include "focus_rule.h"

namespace calc::input {

// Codes of the physical keys the calculator listens to, numbered like the virtual-key codes of
// the keyboards the program was first written for: digits and letters by their ASCII code, the
// punctuation keys by the key that bears the character in the US layout.
namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;  // Alt
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;   // '0'..'9' are 48..57
inline constexpr int LetterA = 65;  // 'A'..'Z' are 65..90
inline constexpr int Numpad0 = 96;  // number-pad digits 96..105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int OemPlus = 187;    // the key that bears "=" and "+"
inline constexpr int OemComma = 188;   // "," and "<"
inline constexpr int OemMinus = 189;   // "-" and "_"
inline constexpr int OemPeriod = 190;  // "." and ">"
inline constexpr int Oem2 = 191;       // "/" and "?"
}  // namespace vk

struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

// One key of a table and the command it runs.
struct KeyBinding {
    int code;
    Command command;
    bool consumes = false;  // true: the focused control never sees the key
};

enum class KeyTable { Ctrl, Alt, Shift, Plain };

// Every table, in the order the manual lists them.
inline constexpr std::array kKeyTables{KeyTable::Plain, KeyTable::Shift, KeyTable::Alt,
                                       KeyTable::Ctrl};

// What one key-down does.
struct KeyDecision {
    KeyTable table;
    const KeyBinding* binding;  // nullptr: the key means nothing in its table
    AfterCommand after;         // keys without modifiers give the focus to the hidden holder
};

// The first modifier that is down picks the table: Ctrl, then Alt, then Shift.
KeyTable ChooseTable(Modifiers m);

// The keys of one table; the plain table includes the number pad and Enter.
std::span<const KeyBinding> Bindings(KeyTable table);

// Keys of the window itself, which run no command of the calculator: Ctrl+T opens and closes
// the tape. Their codes are free in the tables of their modifiers.
enum class WindowKey { Tape };

struct WindowKeyBinding {
    KeyTable table;
    int code;
    WindowKey key;
};

std::span<const WindowKeyBinding> WindowKeys();

// The window's key that `code` with the modifiers `m` is, if any; the tables' rule of the first
// modifier held applies to them too.
std::optional<WindowKey> WindowKeyOf(int code, Modifiers m);

// Nothing for the keys left to the window's own handling (Tab and the arrows move the focus,
// Space presses the focused button).
std::optional<KeyDecision> DecideKey(int code, Modifiers m);

}  // namespace calc::input
