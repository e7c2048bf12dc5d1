#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "commands.h"
#include "key_table.h"
#include "keyboard_map.h"

namespace calc::input {
namespace {

TEST(KeyboardMap, FirstModifierHeldPicksTheTable) {
    EXPECT_EQ(ChooseTable({}), KeyTable::Plain);
    EXPECT_EQ(ChooseTable({.shift = true}), KeyTable::Shift);
    EXPECT_EQ(ChooseTable({.alt = true}), KeyTable::Alt);
    EXPECT_EQ(ChooseTable({.alt = true, .shift = true}), KeyTable::Alt);
    EXPECT_EQ(ChooseTable({.ctrl = true}), KeyTable::Ctrl);
    EXPECT_EQ(ChooseTable({.ctrl = true, .shift = true}), KeyTable::Ctrl);
    EXPECT_EQ(ChooseTable({.ctrl = true, .alt = true}), KeyTable::Ctrl);
}

TEST(KeyboardMap, OnlyTheTableWithoutModifiersReturnsTheFocus) {
    const auto plain = DecideKey('G', {});
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->binding, nullptr);
    EXPECT_EQ(plain->after, AfterCommand::FocusHolder);
    for (const Modifiers m :
         {Modifiers{.ctrl = true}, Modifiers{.alt = true}, Modifiers{.shift = true}}) {
        const auto decision = DecideKey('C', m);
        ASSERT_TRUE(decision.has_value());
        EXPECT_NE(decision->binding, nullptr);
        EXPECT_EQ(decision->after, AfterCommand::Stay);
    }
}

TEST(KeyboardMap, FocusKeysAreLeftToTheWindow) {
    for (const int code : {vk::Tab, vk::Left, vk::Up, vk::Right, vk::Down, vk::Space}) {
        EXPECT_FALSE(DecideKey(code, {}).has_value()) << code;
    }
    EXPECT_FALSE(DecideKey(vk::Tab, {.shift = true}).has_value());
    EXPECT_FALSE(DecideKey(vk::Left, {.ctrl = true}).has_value());
    EXPECT_TRUE(DecideKey(vk::Tab, {.ctrl = true}).has_value());
    EXPECT_TRUE(DecideKey(vk::Left, {.alt = true}).has_value());
}

TEST(KeyboardMap, OnlyEnterIsKeptFromTheFocusedControl) {
    for (const KeyTable table : {KeyTable::Ctrl, KeyTable::Alt, KeyTable::Shift, KeyTable::Plain}) {
        for (const KeyBinding& b : Bindings(table)) {
            EXPECT_EQ(b.consumes, b.code == vk::Return) << InfoOf(b.command).token;
        }
    }
    const auto enter = DecideKey(vk::Return, {});
    ASSERT_TRUE(enter && enter->binding);
    EXPECT_EQ(enter->binding->command, Command::Equals);
    EXPECT_EQ(enter->after, AfterCommand::FocusHolder);
}

// The keypad key that each key of the keyboard does the work of, written out for every table:
// the number pad's keys and Enter type what their captions say, Del clears as C does (and the
// memory as well), and H, the hexadecimal suffix, has no key on screen (nullptr).
struct Twin {
    KeyTable table;
    int code;
    const char* key;
};

constexpr int Letter(char c) {
    return vk::LetterA + (c - 'A');
}

constexpr Twin kTwins[] = {
    {KeyTable::Ctrl, vk::Insert, "PanelCopy"},
    {KeyTable::Ctrl, Letter('A'), "PanelAverage"},
    {KeyTable::Ctrl, Letter('C'), "PanelCopy"},
    {KeyTable::Ctrl, Letter('H'), "PanelHex"},
    {KeyTable::Ctrl, Letter('L'), "PanelLog"},
    {KeyTable::Ctrl, Letter('N'), "PanelLogN"},
    {KeyTable::Ctrl, Letter('V'), "PanelIns"},

    {KeyTable::Alt, vk::Digit0 + 2, "PanelSqX"},
    {KeyTable::Alt, Letter('C'), "PanelClearMem"},
    {KeyTable::Alt, Letter('D'), "ButtonDivD"},
    {KeyTable::Alt, Letter('E'), "PanelE"},
    {KeyTable::Alt, Letter('L'), "PanelLn"},
    {KeyTable::Alt, Letter('M'), "ButtonDivM"},
    {KeyTable::Alt, Letter('N'), "Panel4"},
    {KeyTable::Alt, Letter('O'), "PanelArcCos"},
    {KeyTable::Alt, Letter('P'), "PanelPi"},
    {KeyTable::Alt, Letter('S'), "PanelArcSin"},
    {KeyTable::Alt, Letter('T'), "PanelArcTan"},
    {KeyTable::Alt, vk::OemPlus, "PanelMemPlus"},
    {KeyTable::Alt, vk::OemMinus, "PanelMemMinus"},
    {KeyTable::Alt, vk::Oem2, "PanelInvX"},

    {KeyTable::Shift, vk::Insert, "PanelIns"},
    {KeyTable::Shift, vk::Delete, "PanelCopy"},
    {KeyTable::Shift, vk::Digit0 + 2, "PanelX2"},
    {KeyTable::Shift, vk::Digit0 + 4, "ButtonSS"},
    {KeyTable::Shift, vk::Digit0 + 5, "PanelPercent"},
    {KeyTable::Shift, vk::Digit0 + 6, "PanelXY"},
    {KeyTable::Shift, vk::Digit0 + 8, "ButtonMul"},
    {KeyTable::Shift, Letter('A'), "ButtonA"},
    {KeyTable::Shift, Letter('B'), "ButtonB"},
    {KeyTable::Shift, Letter('C'), "ButtonC"},
    {KeyTable::Shift, Letter('D'), "ButtonD"},
    {KeyTable::Shift, Letter('E'), "ButtonE"},
    {KeyTable::Shift, Letter('F'), "ButtonF"},
    {KeyTable::Shift, vk::OemPlus, "ButtonPlus"},
    {KeyTable::Shift, vk::Oem2, "ButtonPoint"},

    {KeyTable::Plain, vk::Back, "PanelBack"},
    {KeyTable::Plain, vk::Return, "ButtonOk"},
    {KeyTable::Plain, vk::Escape, "PanelClear"},
    {KeyTable::Plain, vk::Delete, "PanelClear"},
    {KeyTable::Plain, vk::Digit0, "Button10"},
    {KeyTable::Plain, vk::Digit0 + 1, "Button1"},
    {KeyTable::Plain, vk::Digit0 + 2, "Button2"},
    {KeyTable::Plain, vk::Digit0 + 3, "Button3"},
    {KeyTable::Plain, vk::Digit0 + 4, "Button4"},
    {KeyTable::Plain, vk::Digit0 + 5, "Button5"},
    {KeyTable::Plain, vk::Digit0 + 6, "Button6"},
    {KeyTable::Plain, vk::Digit0 + 7, "Button7"},
    {KeyTable::Plain, vk::Digit0 + 8, "Button8"},
    {KeyTable::Plain, vk::Digit0 + 9, "Button9"},
    {KeyTable::Plain, Letter('A'), "ButtonA"},
    {KeyTable::Plain, Letter('B'), "ButtonB"},
    {KeyTable::Plain, Letter('C'), "ButtonC"},
    {KeyTable::Plain, Letter('D'), "ButtonD"},
    {KeyTable::Plain, Letter('E'), "ButtonEd"},
    {KeyTable::Plain, Letter('F'), "ButtonF"},
    {KeyTable::Plain, Letter('H'), nullptr},
    {KeyTable::Plain, Letter('L'), "PanelLg"},
    {KeyTable::Plain, Letter('M'), "PanelMem"},
    {KeyTable::Plain, Letter('N'), "PanelCtg"},
    {KeyTable::Plain, Letter('O'), "PanelCos"},
    {KeyTable::Plain, Letter('S'), "PanelSin"},
    {KeyTable::Plain, Letter('T'), "PanelTg"},
    {KeyTable::Plain, vk::Numpad0, "Button10"},
    {KeyTable::Plain, vk::Numpad0 + 1, "Button1"},
    {KeyTable::Plain, vk::Numpad0 + 2, "Button2"},
    {KeyTable::Plain, vk::Numpad0 + 3, "Button3"},
    {KeyTable::Plain, vk::Numpad0 + 4, "Button4"},
    {KeyTable::Plain, vk::Numpad0 + 5, "Button5"},
    {KeyTable::Plain, vk::Numpad0 + 6, "Button6"},
    {KeyTable::Plain, vk::Numpad0 + 7, "Button7"},
    {KeyTable::Plain, vk::Numpad0 + 8, "Button8"},
    {KeyTable::Plain, vk::Numpad0 + 9, "Button9"},
    {KeyTable::Plain, vk::Multiply, "ButtonMul"},
    {KeyTable::Plain, vk::Add, "ButtonPlus"},
    {KeyTable::Plain, vk::Subtract, "ButtonMinus"},
    {KeyTable::Plain, vk::Decimal, "ButtonPoint"},
    {KeyTable::Plain, vk::Divide, "ButtonDiv"},
    {KeyTable::Plain, vk::OemPlus, "ButtonOk"},
    {KeyTable::Plain, vk::OemComma, "ButtonPoint"},
    {KeyTable::Plain, vk::OemMinus, "ButtonMinus"},
    {KeyTable::Plain, vk::OemPeriod, "ButtonPoint"},
    {KeyTable::Plain, vk::Oem2, "ButtonDiv"},
};

// Each table holds a key once, and each key does the work of the keypad key written for it
// above, no more and no fewer keys.
TEST(KeyboardMap, EachKeyOnceAndEachWithItsTwinOnScreen) {
    std::size_t bindings = 0;
    for (const KeyTable table : kKeyTables) {
        std::set<int> codes;
        for (const KeyBinding& b : Bindings(table)) {
            SCOPED_TRACE(std::string(InfoOf(b.command).token));
            ++bindings;
            EXPECT_TRUE(codes.insert(b.code).second) << "code " << b.code << " twice";
            const auto written = std::find_if(
                std::begin(kTwins), std::end(kTwins),
                [&](const Twin& twin) { return twin.table == table && twin.code == b.code; });
            ASSERT_NE(written, std::end(kTwins)) << "a key this test does not know: " << b.code;
            const app::KeyDefinition* twin = app::TwinKey(b.command);
            if (written->key == nullptr) {
                EXPECT_EQ(twin, nullptr);
            } else {
                ASSERT_NE(twin, nullptr);
                EXPECT_EQ(twin->name, written->key) << "key " << b.code;
            }
        }
    }
    EXPECT_EQ(bindings, std::size(kTwins)) << "keys written here are missing from the map";
}

Modifiers HeldFor(KeyTable table) {
    return {.ctrl = table == KeyTable::Ctrl,
            .alt = table == KeyTable::Alt,
            .shift = table == KeyTable::Shift};
}

// The window's keys take codes that mean nothing in their tables, and follow the tables' rule
// of the first modifier held.
TEST(KeyboardMap, WindowKeysAreFreeInTheirTables) {
    ASSERT_FALSE(WindowKeys().empty());
    for (const WindowKeyBinding& w : WindowKeys()) {
        const auto decision = DecideKey(w.code, HeldFor(w.table));
        ASSERT_TRUE(decision.has_value()) << w.code;
        EXPECT_EQ(decision->binding, nullptr) << w.code;
        EXPECT_EQ(WindowKeyOf(w.code, HeldFor(w.table)), w.key);
    }
    const int t = vk::LetterA + ('T' - 'A');
    EXPECT_EQ(WindowKeyOf(t, {.ctrl = true}), WindowKey::Tape);
    EXPECT_EQ(WindowKeyOf(t, {.ctrl = true, .shift = true}), WindowKey::Tape);
    EXPECT_EQ(WindowKeyOf(t, {}), std::nullopt) << "plain T is the tangent";
    EXPECT_EQ(WindowKeyOf(t, {.alt = true}), std::nullopt) << "Alt+T is the arc tangent";
    EXPECT_EQ(WindowKeyOf(vk::LetterA, {.ctrl = true}), std::nullopt);
}

}  // namespace
}  // namespace calc::input
