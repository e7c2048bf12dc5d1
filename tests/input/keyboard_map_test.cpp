#include <gtest/gtest.h>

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

// Each table holds a key once, and every key but the hexadecimal suffix has an on-screen twin:
// the keypad key of its command, or C for Del, which clears the memory as well.
TEST(KeyboardMap, EachKeyOnceAndEachWithItsTwinOnScreen) {
    for (const KeyTable table : {KeyTable::Ctrl, KeyTable::Alt, KeyTable::Shift, KeyTable::Plain}) {
        std::set<int> codes;
        for (const KeyBinding& b : Bindings(table)) {
            SCOPED_TRACE(std::string(InfoOf(b.command).token));
            EXPECT_TRUE(codes.insert(b.code).second) << "code " << b.code << " twice";
            const app::KeyDefinition* twin = app::TwinKey(b.command);
            if (b.command == Command::HexSuffix) {
                EXPECT_EQ(twin, nullptr);
                continue;
            }
            ASSERT_NE(twin, nullptr);
            if (b.command == Command::Delete) {
                EXPECT_EQ(twin->name, "PanelClear");
            } else {
                EXPECT_EQ(twin->command, b.command);
            }
        }
    }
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
