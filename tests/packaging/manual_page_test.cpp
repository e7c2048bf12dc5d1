// The manual page's keyboard tables against the program's keyboard map, so that neither can
// change without the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "key_names.h"
#include "keyboard_map.h"
#include "manual_page_keys.h"

namespace calc::packaging {
namespace {

using input::KeyTable;
namespace vk = input::vk;

std::vector<std::string> KeysOfTheMap() {
    std::vector<std::string> names;
    for (const auto& windowKey : input::WindowKeys())
        names.push_back(KeyName(windowKey.table, windowKey.code));
    for (const KeyTable table : input::kKeyTables) {
        for (const auto& binding : input::Bindings(table)) {
            const std::string name = KeyName(table, binding.code);
            if (name.empty()) {
                ADD_FAILURE() << "the keyboard map has a key without a name here, code "
                              << binding.code << " of table " << static_cast<int>(table);
            } else {
                names.push_back(name);
            }
        }
    }
    return names;
}

ListedKeys KeysOfThePage() {
    std::ifstream page(CALC_MANUAL_PAGE);
    EXPECT_TRUE(page) << "cannot read " << CALC_MANUAL_PAGE;
    return KeysListedInManualPage(page);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(ManualPage, KeyTablesFollowTheirRules) {
    const ListedKeys listed = KeysOfThePage();
    EXPECT_TRUE(listed.problems.empty()) << Joined(listed.problems);
}

TEST(ManualPage, ListsEveryKeyOfTheKeyboardMap) {
    const ListedKeys listed = KeysOfThePage();
    for (const auto& name : KeysOfTheMap()) {
        EXPECT_NE(std::find(listed.names.begin(), listed.names.end(), name), listed.names.end())
            << "the manual page does not list " << name;
    }
}

TEST(ManualPage, ListsOnlyKeysOfTheKeyboardMapEachOnce) {
    const std::vector<std::string> map = KeysOfTheMap();
    const ListedKeys listed = KeysOfThePage();
    for (const auto& name : listed.names) {
        EXPECT_NE(std::find(map.begin(), map.end(), name), map.end())
            << "the manual page lists " << name << ", which the keyboard map does not have";
        EXPECT_EQ(std::count(listed.names.begin(), listed.names.end(), name), 1)
            << "the manual page lists " << name << " more than once";
    }
}

struct NamedKey {
    KeyTable table;
    int code;
    const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {KeyTable::Ctrl, vk::Insert, "Ctrl+Ins"},
    {KeyTable::Alt, vk::OemPlus, "Alt+="},
    {KeyTable::Alt, vk::OemMinus, "Alt+-"},
    {KeyTable::Shift, vk::Digit0 + 6, "Shift+6"},
    {KeyTable::Shift, vk::LetterA + 4, "Shift+E"},
    {KeyTable::Shift, vk::Delete, "Shift+Del"},
    {KeyTable::Plain, vk::Numpad0 + 7, "Keypad 7"},
    {KeyTable::Plain, vk::Decimal, "Keypad ."},
    {KeyTable::Plain, vk::Return, "Enter"},
    {KeyTable::Plain, vk::Back, "Backspace"},
    {KeyTable::Plain, vk::Oem2, "/"},
    {KeyTable::Plain, vk::OemComma, ","},
};

TEST(KeyNames, NameKeysAsPeopleWriteThemAndBack) {
    for (const auto& key : kNamedKeys) {
        EXPECT_EQ(KeyName(key.table, key.code), key.name);
        const auto found = KeyNamed(key.name);
        ASSERT_TRUE(found) << key.name;
        EXPECT_EQ(found->table, key.table) << key.name;
        EXPECT_EQ(found->code, key.code) << key.name;
    }
    EXPECT_EQ(KeyName(KeyTable::Alt, 0), "");
    EXPECT_FALSE(KeyNamed("Alt+Shift+X"));
}

ListedKeys Read(const std::string& page) {
    std::istringstream in(page);
    return KeysListedInManualPage(in);
}

std::string KeyboardTable(const std::string& rows) {
    return ".SH KEYBOARD\n.TS\ntab(;);\nl l.\n" + rows + ".TE\n";
}

TEST(ManualPageReader, SpellsOutRunsAndSeparatedKeys) {
    const ListedKeys listed =
        Read(KeyboardTable("\\fB0\\fR to \\fB3\\fR, \\fBKeypad \\-\\fR;digits and minus\n"
                           "\\fBShift+A\\fR to \\fBShift+C\\fR;hexadecimal digits\n"
                           "\\fBCtrl+Ins\\fR;copy\n"));
    EXPECT_TRUE(listed.problems.empty()) << Joined(listed.problems);
    EXPECT_EQ(listed.names, (std::vector<std::string>{"0", "1", "2", "3", "Keypad -", "Shift+A",
                                                      "Shift+B", "Shift+C", "Ctrl+Ins"}));
}

TEST(ManualPageReader, ReadsTheTablesOfTheKeyboardSectionOnly) {
    const ListedKeys listed = Read(".SH DESCRIPTION\n.TS\nl l.\n\\fBQ\\fR\tquits\n.TE\n" +
                                   KeyboardTable("\\fBM\\fR;memory recall\n") +
                                   ".SH FILES\n.TS\ntab(;);\nl.\n\\fBX\\fR\n.TE\n");
    EXPECT_TRUE(listed.problems.empty()) << Joined(listed.problems);
    EXPECT_EQ(listed.names, std::vector<std::string>{"M"});
}

TEST(ManualPageReader, ReportsRowsThatBreakTheRules) {
    const char* const rows[] = {
        "Ctrl+C;copy",                            // not in bold
        "\\fBA\\fR or \\fBB\\fR;digits",          // an unknown joint
        "\\fBA\\fR to \\fBShift+C\\fR;digits",    // a run across two tables
        "\\fBD\\fR to \\fBA\\fR;digits",          // a run backwards
        "\\fBA\\fR to \\fBB\\fR to \\fBC\\fR;x",  // a run that goes on
        "\\fBA\\fR to \\fBZZ\\fR;digits",         // a run to no key
        "\\fBA;digit",                            // unended
        "\\fBA\\fR.;digit",                       // text after the keys
    };
    for (const char* row : rows) {
        const ListedKeys listed = Read(KeyboardTable(std::string(row) + "\n"));
        EXPECT_EQ(listed.problems.size(), 1u) << row;
        EXPECT_TRUE(listed.names.empty()) << row;
    }
}

}  // namespace
}  // namespace calc::packaging
