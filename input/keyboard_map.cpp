#include "keyboard_map.h"

#include <algorithm>
#include <array>

namespace calc::input {
namespace {

constexpr int Letter(char c) {
    return vk::LetterA + (c - 'A');
}
constexpr int Digit(int d) {
    return vk::Digit0 + d;
}
constexpr int Numpad(int d) {
    return vk::Numpad0 + d;
}

constexpr std::array kCtrlTable{
    KeyBinding{vk::Insert, Command::Copy},       KeyBinding{Letter('A'), Command::Average},
    KeyBinding{Letter('C'), Command::Copy},      KeyBinding{Letter('H'), Command::Hex},
    KeyBinding{Letter('L'), Command::BinaryLog}, KeyBinding{Letter('N'), Command::LogBase},
    KeyBinding{Letter('V'), Command::PasteKey},
};

constexpr std::array kAltTable{
    KeyBinding{Digit(2), Command::SquareRoot},
    KeyBinding{Letter('C'), Command::MemoryClear},
    KeyBinding{Letter('D'), Command::IntDiv},
    KeyBinding{Letter('E'), Command::Euler},
    KeyBinding{Letter('L'), Command::NaturalLog},
    KeyBinding{Letter('M'), Command::IntMod},
    KeyBinding{Letter('N'), Command::ArcCotangent},
    KeyBinding{Letter('O'), Command::ArcCosine},
    KeyBinding{Letter('P'), Command::Pi},
    KeyBinding{Letter('S'), Command::ArcSine},
    KeyBinding{Letter('T'), Command::ArcTangent},
    KeyBinding{vk::OemPlus, Command::MemoryAdd},
    KeyBinding{vk::OemMinus, Command::MemorySubtract},
    KeyBinding{vk::Oem2, Command::Reciprocal},
};

constexpr std::array kShiftTable{
    KeyBinding{vk::Insert, Command::PasteKey}, KeyBinding{vk::Delete, Command::Copy},
    KeyBinding{Digit(2), Command::Square},     KeyBinding{Digit(4), Command::HexPrefix},
    KeyBinding{Digit(5), Command::Percent},    KeyBinding{Digit(6), Command::Power},
    KeyBinding{Digit(8), Command::Multiply},   KeyBinding{Letter('A'), Command::DigitA},
    KeyBinding{Letter('B'), Command::DigitB},  KeyBinding{Letter('C'), Command::DigitC},
    KeyBinding{Letter('D'), Command::DigitD},  KeyBinding{Letter('E'), Command::DigitE},
    KeyBinding{Letter('F'), Command::DigitF},  KeyBinding{vk::OemPlus, Command::Add},
    KeyBinding{vk::Oem2, Command::Comma},
};

// Keys without modifiers, with the number pad (its keys type what their captions say) and Enter,
// which always evaluates and never reaches the focused control.
constexpr std::array kPlainTable{
    KeyBinding{vk::Back, Command::Back},
    KeyBinding{vk::Return, Command::Equals, true},
    KeyBinding{vk::Escape, Command::Clear},
    KeyBinding{vk::Delete, Command::Delete},
    KeyBinding{Digit(0), Command::Digit0},
    KeyBinding{Digit(1), Command::Digit1},
    KeyBinding{Digit(2), Command::Digit2},
    KeyBinding{Digit(3), Command::Digit3},
    KeyBinding{Digit(4), Command::Digit4},
    KeyBinding{Digit(5), Command::Digit5},
    KeyBinding{Digit(6), Command::Digit6},
    KeyBinding{Digit(7), Command::Digit7},
    KeyBinding{Digit(8), Command::Digit8},
    KeyBinding{Digit(9), Command::Digit9},
    KeyBinding{Letter('A'), Command::DigitA},
    KeyBinding{Letter('B'), Command::DigitB},
    KeyBinding{Letter('C'), Command::DigitC},
    KeyBinding{Letter('D'), Command::DigitD},
    KeyBinding{Letter('E'), Command::Exponent},
    KeyBinding{Letter('F'), Command::DigitF},
    KeyBinding{Letter('H'), Command::HexSuffix},
    KeyBinding{Letter('L'), Command::DecimalLog},
    KeyBinding{Letter('M'), Command::MemoryRecall},
    KeyBinding{Letter('N'), Command::Cotangent},
    KeyBinding{Letter('O'), Command::Cosine},
    KeyBinding{Letter('S'), Command::Sine},
    KeyBinding{Letter('T'), Command::Tangent},
    KeyBinding{Numpad(0), Command::Digit0},
    KeyBinding{Numpad(1), Command::Digit1},
    KeyBinding{Numpad(2), Command::Digit2},
    KeyBinding{Numpad(3), Command::Digit3},
    KeyBinding{Numpad(4), Command::Digit4},
    KeyBinding{Numpad(5), Command::Digit5},
    KeyBinding{Numpad(6), Command::Digit6},
    KeyBinding{Numpad(7), Command::Digit7},
    KeyBinding{Numpad(8), Command::Digit8},
    KeyBinding{Numpad(9), Command::Digit9},
    KeyBinding{vk::Multiply, Command::Multiply},
    KeyBinding{vk::Add, Command::Add},
    KeyBinding{vk::Subtract, Command::Minus},
    KeyBinding{vk::Decimal, Command::Comma},
    KeyBinding{vk::Divide, Command::Divide},
    KeyBinding{vk::OemPlus, Command::Equals},
    KeyBinding{vk::OemComma, Command::Comma},
    KeyBinding{vk::OemMinus, Command::Minus},
    KeyBinding{vk::OemPeriod, Command::Comma},
    KeyBinding{vk::Oem2, Command::Divide},
};

constexpr std::array kWindowKeys{
    WindowKeyBinding{KeyTable::Ctrl, Letter('T'), WindowKey::Tape},
};

bool LeftToWindow(int code, Modifiers m) {
    switch (code) {
        case vk::Tab:
            return !m.alt && !m.ctrl;
        case vk::Left:
        case vk::Up:
        case vk::Right:
        case vk::Down:
            return !m.alt;
        case vk::Space:
            return !m.alt && !m.ctrl && !m.shift;
        default:
            return false;
    }
}

}  // namespace

KeyTable ChooseTable(Modifiers m) {
    if (m.ctrl) return KeyTable::Ctrl;
    if (m.alt) return KeyTable::Alt;
    if (m.shift) return KeyTable::Shift;
    return KeyTable::Plain;
}

std::span<const KeyBinding> Bindings(KeyTable table) {
    switch (table) {
        case KeyTable::Ctrl:
            return kCtrlTable;
        case KeyTable::Alt:
            return kAltTable;
        case KeyTable::Shift:
            return kShiftTable;
        case KeyTable::Plain:
            break;
    }
    return kPlainTable;
}

std::span<const WindowKeyBinding> WindowKeys() {
    return kWindowKeys;
}

std::optional<WindowKey> WindowKeyOf(int code, Modifiers m) {
    const KeyTable table = ChooseTable(m);
    for (const WindowKeyBinding& binding : kWindowKeys) {
        if (binding.table == table && binding.code == code) return binding.key;
    }
    return std::nullopt;
}

std::optional<KeyDecision> DecideKey(int code, Modifiers m) {
    if (LeftToWindow(code, m)) return std::nullopt;
    const KeyTable table = ChooseTable(m);
    const auto bindings = Bindings(table);
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [code](const KeyBinding& b) { return b.code == code; });
    return KeyDecision{table, found == bindings.end() ? nullptr : &*found,
                       table == KeyTable::Plain ? AfterCommand::FocusHolder : AfterCommand::Stay};
}

}  // namespace calc::input
