#include <QKeyEvent>

#include <gtest/gtest.h>

#include "virtual_key.h"

namespace calc::input {
namespace {

constexpr quint32 kNoScanCode = 0;

// The XKB keycode of a key named by its Linux input event code.
constexpr quint32 Xkb(quint32 linuxCode) {
    return linuxCode + 8;
}

struct PhysicalCase {
    const char* label;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    int expected;
};

int CodeOf(const PhysicalCase& c, ScanCodes scanCodes) {
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, 0, 0);
    return VirtualKeyOf(event, scanCodes);
}

// What a layout makes of a key does not matter where the key is known by its place.
TEST(VirtualKey, KeysAreKnownByTheirPlaceWhereTheScanCodeTellsIt) {
    const PhysicalCase cases[] = {
        {"Russian С on the C key", 0x0421, Qt::NoModifier, Xkb(46), 'C'},
        {"Russian Л on the L key, with Ctrl", 0x041B, Qt::ControlModifier, Xkb(38), 'L'},
        {"Russian . on the / key", Qt::Key_Period, Qt::NoModifier, Xkb(53), 191},
        {"Russian , on the / key with Shift", Qt::Key_Comma, Qt::ShiftModifier, Xkb(53), 191},
        {"Russian ; on Shift+4", Qt::Key_Semicolon, Qt::ShiftModifier, Xkb(5), '4'},
        {"Russian № on Shift+3", 0x2116, Qt::ShiftModifier, Xkb(4), '3'},
        {"US $ on Shift+4", Qt::Key_Dollar, Qt::ShiftModifier, Xkb(5), '4'},
        {"US + on Shift+=", Qt::Key_Plus, Qt::ShiftModifier, Xkb(13), 187},
        {"French & on the 1 key", Qt::Key_Ampersand, Qt::NoModifier, Xkb(2), '1'},
        {"French A on the Q key", Qt::Key_A, Qt::NoModifier, Xkb(16), 'A'},
        {"German Z on the Y key", Qt::Key_Z, Qt::NoModifier, Xkb(21), 'Z'},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, Xkb(1), 27},
    };
    for (const PhysicalCase& c : cases) {
        EXPECT_EQ(CodeOf(c, ScanCodes::Xkb), c.expected) << c.label;
    }
}

TEST(VirtualKey, WithoutScanCodesTheUsLayoutIsAssumed) {
    const PhysicalCase cases[] = {
        {"Shift+2", Qt::Key_At, Qt::ShiftModifier, kNoScanCode, '2'},
        {"Shift+4", Qt::Key_Dollar, Qt::ShiftModifier, kNoScanCode, '4'},
        {"Shift+5", Qt::Key_Percent, Qt::ShiftModifier, kNoScanCode, '5'},
        {"Shift+6", Qt::Key_AsciiCircum, Qt::ShiftModifier, kNoScanCode, '6'},
        {"Shift+8", Qt::Key_Asterisk, Qt::ShiftModifier, kNoScanCode, '8'},
        {"Shift+=", Qt::Key_Plus, Qt::ShiftModifier, kNoScanCode, 187},
        {"Shift+/", Qt::Key_Question, Qt::ShiftModifier, kNoScanCode, 191},
        {"=", Qt::Key_Equal, Qt::NoModifier, kNoScanCode, 187},
        {",", Qt::Key_Comma, Qt::NoModifier, kNoScanCode, 188},
        {"-", Qt::Key_Minus, Qt::NoModifier, kNoScanCode, 189},
        {".", Qt::Key_Period, Qt::NoModifier, kNoScanCode, 190},
        {"/", Qt::Key_Slash, Qt::NoModifier, kNoScanCode, 191},
        {"a Cyrillic letter has no place", 0x0421, Qt::NoModifier, kNoScanCode, 0},
        // A scan code is not trusted where the platform's codes are unknown.
        {"unknown scan codes", Qt::Key_Ampersand, Qt::NoModifier, Xkb(2), '7'},
    };
    for (const PhysicalCase& c : cases) {
        EXPECT_EQ(CodeOf(c, ScanCodes::Unknown), c.expected) << c.label;
    }
}

TEST(VirtualKey, NumberPadKeysHaveTheirOwnCodes) {
    const PhysicalCase cases[] = {
        {"pad 0", Qt::Key_0, Qt::KeypadModifier, Xkb(82), 96},
        {"pad 9", Qt::Key_9, Qt::KeypadModifier, Xkb(73), 105},
        {"pad *", Qt::Key_Asterisk, Qt::KeypadModifier, Xkb(55), 106},
        {"pad +", Qt::Key_Plus, Qt::KeypadModifier, Xkb(78), 107},
        {"pad -", Qt::Key_Minus, Qt::KeypadModifier, Xkb(74), 109},
        {"pad .", Qt::Key_Period, Qt::KeypadModifier, Xkb(83), 110},
        {"pad , (Russian)", Qt::Key_Comma, Qt::KeypadModifier, Xkb(83), 110},
        {"pad /", Qt::Key_Slash, Qt::KeypadModifier, Xkb(98), 111},
        {"pad Enter", Qt::Key_Enter, Qt::KeypadModifier, Xkb(96), 13},
        // With Num Lock off the pad's keys are the editing keys.
        {"pad Ins", Qt::Key_Insert, Qt::KeypadModifier, Xkb(82), 45},
        {"pad Del", Qt::Key_Delete, Qt::KeypadModifier, Xkb(83), 46},
    };
    for (const PhysicalCase& c : cases) {
        EXPECT_EQ(CodeOf(c, ScanCodes::Xkb), c.expected) << c.label;
        EXPECT_EQ(CodeOf(c, ScanCodes::Unknown), c.expected) << c.label;
    }
}

// Qt's Wayland platform gives the number pad's keys no keypad modifier; their keysyms tell them.
TEST(VirtualKey, NumberPadKeysAreKnownByTheirKeysyms) {
    struct KeysymCase {
        const char* label;
        int qtKey;
        quint32 scanCode;
        quint32 keysym;
        int expected;
    };
    const KeysymCase cases[] = {
        {"pad 1", Qt::Key_1, Xkb(79), 0xffb1, 97},
        {"pad *, not Shift+8", Qt::Key_Asterisk, Xkb(55), 0xffaa, 106},
        {"pad +, not =", Qt::Key_Plus, Xkb(78), 0xffab, 107},
        {"pad -", Qt::Key_Minus, Xkb(74), 0xffad, 109},
        {"pad ,", Qt::Key_Comma, Xkb(83), 0xffac, 110},
        {"pad Enter", Qt::Key_Enter, Xkb(96), 0xff8d, 13},
        {"pad Del, Num Lock off", Qt::Key_Delete, Xkb(83), 0xff9f, 46},
        // The keys of the main block keep their places.
        {"+ on Shift+=", Qt::Key_Plus, Xkb(13), 0x2b, 187},
        {"* on Shift+8", Qt::Key_Asterisk, Xkb(9), 0x2a, '8'},
    };
    for (const KeysymCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, Qt::NoModifier, c.scanCode, c.keysym, 0);
        EXPECT_EQ(VirtualKeyOf(event, ScanCodes::Xkb), c.expected) << c.label;
    }
}

TEST(VirtualKey, ModifierKeyCountsAsHeldWhilePressed) {
    const QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    const QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    const QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(ModifiersOf(shift).shift);
    EXPECT_TRUE(ModifiersOf(ctrl).ctrl);
    EXPECT_TRUE(ModifiersOf(alt).alt);
    const QKeyEvent plain(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier);
    const Modifiers none = ModifiersOf(plain);
    EXPECT_FALSE(none.ctrl || none.alt || none.shift);
}

}  // namespace
}  // namespace calc::input
