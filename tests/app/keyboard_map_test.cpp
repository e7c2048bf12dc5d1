/*
 * Checks the key lookup as plain data and functions, with no window open. The modifiers held
 * choose one of four tables, DecideKey looks the key code up there, and its result takes three
 * shapes: no value, a value with a binding, and a value whose binding is null. The last test walks
 * the tables themselves and holds them against the engine's commands and the on-screen keys,
 * joining the two by token and by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "commands.h"
#include "key_table.h"
#include "keyboard_map.h"

namespace calc::input {
namespace {

// The pairs fix the ranking: Ctrl beats Alt and Shift, and Alt beats Shift, so Alt with Shift
// still gives the Alt table.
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
    // G alone has no command, yet the decision exists, so a caller must test the binding before
    // using it.
    EXPECT_EQ(plain->binding, nullptr);
    EXPECT_TRUE(plain->focusToSink);
    for (const Modifiers m :
         {Modifiers{.ctrl = true}, Modifiers{.alt = true}, Modifiers{.shift = true}}) {
        const auto decision = DecideKey('C', m);
        ASSERT_TRUE(decision.has_value());
        EXPECT_NE(decision->binding, nullptr);
        EXPECT_FALSE(decision->focusToSink);
    }
}

TEST(KeyboardMap, FocusKeysAreLeftToTheWindow) {
    for (const int code : {vk::Tab, vk::Left, vk::Up, vk::Right, vk::Down, vk::Space}) {
        EXPECT_FALSE(DecideKey(code, {}).has_value()) << code;
    }
    // Shift does not claim Tab, nor Ctrl an arrow, while Ctrl+Tab and Alt+Left do yield a
    // decision.
    EXPECT_FALSE(DecideKey(vk::Tab, {.shift = true}).has_value());
    EXPECT_FALSE(DecideKey(vk::Left, {.ctrl = true}).has_value());
    EXPECT_TRUE(DecideKey(vk::Tab, {.ctrl = true}).has_value());
    EXPECT_TRUE(DecideKey(vk::Left, {.alt = true}).has_value());
}

TEST(KeyboardMap, OnlyEnterIsKeptFromTheFocusedControl) {
    for (const KeyTable table : {KeyTable::Ctrl, KeyTable::Alt, KeyTable::Shift, KeyTable::Plain}) {
        for (const KeyBinding& b : Bindings(table)) {
            EXPECT_EQ(b.consumes, b.code == vk::Return) << b.token;
        }
    }
    const auto enter = DecideKey(vk::Return, {});
    ASSERT_TRUE(enter && enter->binding);
    EXPECT_EQ(enter->binding->token, "=");
    EXPECT_TRUE(enter->focusToSink);
}

// Each table holds a key once, every command exists, and the on-screen twin of a key runs the
// same command (but for Del, which clears the memory as well).
TEST(KeyboardMap, TablesAgreeWithTheEngineAndTheKeypad) {
    for (const KeyTable table : {KeyTable::Ctrl, KeyTable::Alt, KeyTable::Shift, KeyTable::Plain}) {
        std::set<int> codes;
        for (const KeyBinding& b : Bindings(table)) {
            SCOPED_TRACE(std::string(b.token));
            // insert gives false in second when the code is already in the set. The set starts
            // empty for each table, so two tables may share a code.
            EXPECT_TRUE(codes.insert(b.code).second) << "code " << b.code << " twice";
            EXPECT_NE(FindCommand(b.token), nullptr);
            if (b.twin.empty()) continue;
            const auto keys = app::Keys();
            const auto twin =
                std::find_if(keys.begin(), keys.end(),
                             [&](const app::KeyDefinition& k) { return k.name == b.twin; });
            ASSERT_NE(twin, keys.end()) << b.twin;
            if (b.token != "Del") {
                EXPECT_EQ(twin->token, b.token) << b.twin;
            }
        }
    }
}

}  // namespace
}  // namespace calc::input
