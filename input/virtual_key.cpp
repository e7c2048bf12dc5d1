#include "virtual_key.h"

#include <QKeyEvent>

#include <algorithm>
#include <span>

#include "window_system.h"

namespace calc::input {
namespace {

struct CodePair {
    int from;
    int to;
};

int Find(std::span<const CodePair> table, int from) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [from](const CodePair& p) { return p.from == from; });
    return found == table.end() ? 0 : found->to;
}

// Linux input event codes (XKB keycode minus 8) of the main block's digits, letters and the
// punctuation keys the tables use.
constexpr CodePair kPhysicalKeys[] = {
    {2, '1'},           {3, '2'},          {4, '3'},  {5, '4'},           {6, '5'},
    {7, '6'},           {8, '7'},          {9, '8'},  {10, '9'},          {11, '0'},
    {12, vk::OemMinus}, {13, vk::OemPlus}, {16, 'Q'}, {17, 'W'},          {18, 'E'},
    {19, 'R'},          {20, 'T'},         {21, 'Y'}, {22, 'U'},          {23, 'I'},
    {24, 'O'},          {25, 'P'},         {30, 'A'}, {31, 'S'},          {32, 'D'},
    {33, 'F'},          {34, 'G'},         {35, 'H'}, {36, 'J'},          {37, 'K'},
    {38, 'L'},          {44, 'Z'},         {45, 'X'}, {46, 'C'},          {47, 'V'},
    {48, 'B'},          {49, 'N'},         {50, 'M'}, {51, vk::OemComma}, {52, vk::OemPeriod},
    {53, vk::Oem2},
};
constexpr int kXkbKeycodeOffset = 8;

// Keys that mean the same on every layout.
constexpr CodePair kFixedKeys[] = {
    {Qt::Key_Backspace, vk::Back},  {Qt::Key_Tab, vk::Tab},      {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return},   {Qt::Key_Enter, vk::Return}, {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control}, {Qt::Key_Alt, vk::Menu},     {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},     {Qt::Key_Left, vk::Left},    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},     {Qt::Key_Down, vk::Down},    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
};

// The number pad with Num Lock on; with it off its keys are the fixed keys above.
constexpr CodePair kNumberPad[] = {
    {Qt::Key_0, vk::Numpad0 + 0},  {Qt::Key_1, vk::Numpad0 + 1},     {Qt::Key_2, vk::Numpad0 + 2},
    {Qt::Key_3, vk::Numpad0 + 3},  {Qt::Key_4, vk::Numpad0 + 4},     {Qt::Key_5, vk::Numpad0 + 5},
    {Qt::Key_6, vk::Numpad0 + 6},  {Qt::Key_7, vk::Numpad0 + 7},     {Qt::Key_8, vk::Numpad0 + 8},
    {Qt::Key_9, vk::Numpad0 + 9},  {Qt::Key_Asterisk, vk::Multiply}, {Qt::Key_Plus, vk::Add},
    {Qt::Key_Minus, vk::Subtract}, {Qt::Key_Period, vk::Decimal},    {Qt::Key_Comma, vk::Decimal},
    {Qt::Key_Slash, vk::Divide},   {Qt::Key_Enter, vk::Return},      {Qt::Key_Return, vk::Return},
};

// Without a scan code: the characters of the US layout, with and without Shift.
constexpr CodePair kUsCharacters[] = {
    {Qt::Key_0, '0'},
    {Qt::Key_1, '1'},
    {Qt::Key_2, '2'},
    {Qt::Key_3, '3'},
    {Qt::Key_4, '4'},
    {Qt::Key_5, '5'},
    {Qt::Key_6, '6'},
    {Qt::Key_7, '7'},
    {Qt::Key_8, '8'},
    {Qt::Key_9, '9'},
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_Equal, vk::OemPlus},
    {Qt::Key_Plus, vk::OemPlus},
    {Qt::Key_Comma, vk::OemComma},
    {Qt::Key_Less, vk::OemComma},
    {Qt::Key_Minus, vk::OemMinus},
    {Qt::Key_Underscore, vk::OemMinus},
    {Qt::Key_Period, vk::OemPeriod},
    {Qt::Key_Greater, vk::OemPeriod},
    {Qt::Key_Slash, vk::Oem2},
    {Qt::Key_Question, vk::Oem2},
};

bool IsLatinLetter(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// Where ^ is a dead key it types nothing by itself, yet it is the key that bears ^.
constexpr int kDeadCircumflexAs = vk::Digit0 + 6;

// The keysyms of the number pad's keys, XKB_KEY_KP_Space to XKB_KEY_KP_9, with Num Lock on or off.
constexpr quint32 kFirstPadKeysym = 0xff80;
constexpr quint32 kLastPadKeysym = 0xffb9;

// Qt's X11 platform marks the number pad's keys with the keypad modifier; its Wayland platform
// (Qt 6.4) does not, but both report the key's keysym, which tells them as well.
bool IsNumberPadKey(const QKeyEvent& event, ScanCodes scanCodes) {
    if (event.modifiers().testFlag(Qt::KeypadModifier)) return true;
    const quint32 keysym = event.nativeVirtualKey();
    return scanCodes == ScanCodes::Xkb && keysym >= kFirstPadKeysym && keysym <= kLastPadKeysym;
}

}  // namespace

ScanCodes ScanCodesOfThisPlatform() {
    return app::OnDesktop() ? ScanCodes::Xkb : ScanCodes::Unknown;
}

int VirtualKeyOf(const QKeyEvent& event, ScanCodes scanCodes) {
    const int key = event.key();
    if (key == Qt::Key_Dead_Circumflex) return kDeadCircumflexAs;
    if (IsNumberPadKey(event, scanCodes)) {
        if (const int code = Find(kNumberPad, key)) return code;
    }
    if (const int code = Find(kFixedKeys, key)) return code;
    if (IsLatinLetter(key)) return vk::LetterA + (key - Qt::Key_A);
    if (scanCodes == ScanCodes::Xkb && event.nativeScanCode() > kXkbKeycodeOffset) {
        const int physical = static_cast<int>(event.nativeScanCode()) - kXkbKeycodeOffset;
        if (const int code = Find(kPhysicalKeys, physical)) return code;
    }
    return Find(kUsCharacters, key);
}

Modifiers ModifiersOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return Modifiers{
        .ctrl = held.testFlag(Qt::ControlModifier) || event.key() == Qt::Key_Control,
        .alt = held.testFlag(Qt::AltModifier) || event.key() == Qt::Key_Alt,
        .shift = held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Shift ||
                 event.key() == Qt::Key_Dead_Circumflex,
    };
}

bool IsContextMenuKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return (event.key() == Qt::Key_Menu && held == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}

}  // namespace calc::input
