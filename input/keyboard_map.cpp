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
    KeyBinding{vk::Insert, "Copy", "PanelCopy"},  KeyBinding{Letter('A'), "Avr", "PanelAverage"},
    KeyBinding{Letter('C'), "Copy", "PanelCopy"}, KeyBinding{Letter('H'), "Hex", "PanelHex"},
    KeyBinding{Letter('L'), "Log", "PanelLog"},   KeyBinding{Letter('N'), "LogN", "PanelLogN"},
    KeyBinding{Letter('V'), "Ins", "PanelIns"},
};

constexpr std::array kAltTable{
    KeyBinding{Digit(2), "Sqrt", "PanelSqX"},
    KeyBinding{Letter('C'), "CM", "PanelClearMem"},
    KeyBinding{Letter('D'), "Div", "ButtonDivD"},
    KeyBinding{Letter('E'), "Euler", "PanelE"},
    KeyBinding{Letter('L'), "Ln", "PanelLn"},
    KeyBinding{Letter('M'), "Mod", "ButtonDivM"},
    KeyBinding{Letter('N'), "ArcCtg", "Panel4"},
    KeyBinding{Letter('O'), "ArcCos", "PanelArcCos"},
    KeyBinding{Letter('P'), "pi", "PanelPi"},
    KeyBinding{Letter('S'), "ArcSin", "PanelArcSin"},
    KeyBinding{Letter('T'), "ArcTan", "PanelArcTan"},
    KeyBinding{vk::OemPlus, "M+", "PanelMemPlus"},
    KeyBinding{vk::OemMinus, "M-", "PanelMemMinus"},
    KeyBinding{vk::Oem2, "1/X", "PanelInvX"},
};

constexpr std::array kShiftTable{
    KeyBinding{vk::Insert, "Ins", "PanelIns"}, KeyBinding{vk::Delete, "Copy", "PanelCopy"},
    KeyBinding{Digit(2), "X^2", "PanelX2"},    KeyBinding{Digit(4), "$", "ButtonSS"},
    KeyBinding{Digit(5), "%", "PanelPercent"}, KeyBinding{Digit(6), "X^Y", "PanelXY"},
    KeyBinding{Digit(8), "x", "ButtonMul"},    KeyBinding{Letter('A'), "A", "ButtonA"},
    KeyBinding{Letter('B'), "B", "ButtonB"},   KeyBinding{Letter('C'), "C", "ButtonC"},
    KeyBinding{Letter('D'), "D", "ButtonD"},   KeyBinding{Letter('E'), "E", "ButtonE"},
    KeyBinding{Letter('F'), "F", "ButtonF"},   KeyBinding{vk::OemPlus, "+", "ButtonPlus"},
    KeyBinding{vk::Oem2, ",", "ButtonPoint"},
};

// Keys without modifiers, with the number pad (its keys type what their captions say) and Enter,
// which always evaluates and never reaches the focused control.
constexpr std::array kPlainTable{
    KeyBinding{vk::Back, "Back", "PanelBack"},
    KeyBinding{vk::Return, "=", "ButtonOk", true},
    KeyBinding{vk::Escape, "Clear", "PanelClear"},
    KeyBinding{vk::Delete, "Del", "PanelClear"},
    KeyBinding{Digit(0), "0", "Button10"},
    KeyBinding{Digit(1), "1", "Button1"},
    KeyBinding{Digit(2), "2", "Button2"},
    KeyBinding{Digit(3), "3", "Button3"},
    KeyBinding{Digit(4), "4", "Button4"},
    KeyBinding{Digit(5), "5", "Button5"},
    KeyBinding{Digit(6), "6", "Button6"},
    KeyBinding{Digit(7), "7", "Button7"},
    KeyBinding{Digit(8), "8", "Button8"},
    KeyBinding{Digit(9), "9", "Button9"},
    KeyBinding{Letter('A'), "A", "ButtonA"},
    KeyBinding{Letter('B'), "B", "ButtonB"},
    KeyBinding{Letter('C'), "C", "ButtonC"},
    KeyBinding{Letter('D'), "D", "ButtonD"},
    KeyBinding{Letter('E'), "e", "ButtonEd"},
    KeyBinding{Letter('F'), "F", "ButtonF"},
    KeyBinding{Letter('H'), "h", ""},
    KeyBinding{Letter('L'), "Lg", "PanelLg"},
    KeyBinding{Letter('M'), "M", "PanelMem"},
    KeyBinding{Letter('N'), "Ctg", "PanelCtg"},
    KeyBinding{Letter('O'), "Cos", "PanelCos"},
    KeyBinding{Letter('S'), "Sin", "PanelSin"},
    KeyBinding{Letter('T'), "Tan", "PanelTg"},
    KeyBinding{Numpad(0), "0", "Button10"},
    KeyBinding{Numpad(1), "1", "Button1"},
    KeyBinding{Numpad(2), "2", "Button2"},
    KeyBinding{Numpad(3), "3", "Button3"},
    KeyBinding{Numpad(4), "4", "Button4"},
    KeyBinding{Numpad(5), "5", "Button5"},
    KeyBinding{Numpad(6), "6", "Button6"},
    KeyBinding{Numpad(7), "7", "Button7"},
    KeyBinding{Numpad(8), "8", "Button8"},
    KeyBinding{Numpad(9), "9", "Button9"},
    KeyBinding{vk::Multiply, "x", "ButtonMul"},
    KeyBinding{vk::Add, "+", "ButtonPlus"},
    KeyBinding{vk::Subtract, "-", "ButtonMinus"},
    KeyBinding{vk::Decimal, ",", "ButtonPoint"},
    KeyBinding{vk::Divide, "/", "ButtonDiv"},
    KeyBinding{vk::OemPlus, "=", "ButtonOk"},
    KeyBinding{vk::OemComma, ",", "ButtonPoint"},
    KeyBinding{vk::OemMinus, "-", "ButtonMinus"},
    KeyBinding{vk::OemPeriod, ",", "ButtonPoint"},
    KeyBinding{vk::Oem2, "/", "ButtonDiv"},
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

std::optional<KeyDecision> DecideKey(int code, Modifiers m) {
    if (LeftToWindow(code, m)) return std::nullopt;
    const KeyTable table = ChooseTable(m);
    const auto bindings = Bindings(table);
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [code](const KeyBinding& b) { return b.code == code; });
    return KeyDecision{table, found == bindings.end() ? nullptr : &*found,
                       table == KeyTable::Plain};
}

}  // namespace calc::input
