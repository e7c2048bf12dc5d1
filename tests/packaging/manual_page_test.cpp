// The manual page's keyboard tables against the program's keyboard map, so that neither can
// change without the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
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

// What the page says a key does, and the commands that do it: one for every key of the row, or
// one for each key in the row's order.
struct Meaning {
    const char* text;
    std::vector<Command> commands;
};

const Meaning kMeanings[] = {
    {"digits",
     {Command::Digit0, Command::Digit1, Command::Digit2, Command::Digit3, Command::Digit4,
      Command::Digit5, Command::Digit6, Command::Digit7, Command::Digit8, Command::Digit9}},
    {"hexadecimal digits (Shift+E gives E)",
     {Command::DigitA, Command::DigitB, Command::DigitC, Command::DigitD, Command::DigitF}},
    {"hexadecimal digits",
     {Command::DigitA, Command::DigitB, Command::DigitC, Command::DigitD, Command::DigitE,
      Command::DigitF}},
    {"exponent mark e", {Command::Exponent}},
    {"decimal comma", {Command::Comma}},
    {"ends a hexadecimal number (FFh)", {Command::HexSuffix}},
    {"$, starts a hexadecimal number", {Command::HexPrefix}},
    {"add", {Command::Add}},
    {"subtract, or a minus sign", {Command::Minus}},
    {"multiply", {Command::Multiply}},
    {"divide", {Command::Divide}},
    {"power (X^Y)", {Command::Power}},
    {"percent (%)", {Command::Percent}},
    {"result", {Command::Equals}},
    {"deletes the last character or operator key", {Command::Back}},
    {"clear (key C)", {Command::Clear}},
    {"clear, and clear the memory", {Command::Delete}},
    {"memory recall", {Command::MemoryRecall}},
    {"add to the memory (M+)", {Command::MemoryAdd}},
    {"subtract from the memory (M-)", {Command::MemorySubtract}},
    {"clear the memory (CM)", {Command::MemoryClear}},
    {"square (X^2)", {Command::Square}},
    {"square root", {Command::SquareRoot}},
    {"reciprocal (1/X)", {Command::Reciprocal}},
    {"decimal logarithm (Lg)", {Command::DecimalLog}},
    {"natural logarithm (Ln)", {Command::NaturalLog}},
    {"binary logarithm (Log)", {Command::BinaryLog}},
    {"logarithm to the base of the next number (LogN)", {Command::LogBase}},
    {"sine", {Command::Sine}},
    {"cosine", {Command::Cosine}},
    {"tangent", {Command::Tangent}},
    {"cotangent", {Command::Cotangent}},
    {"arc sine", {Command::ArcSine}},
    {"arc cosine", {Command::ArcCosine}},
    {"arc tangent", {Command::ArcTangent}},
    {"arc cotangent", {Command::ArcCotangent}},
    {"pi", {Command::Pi}},
    {"e", {Command::Euler}},
    {"integer division (Div)", {Command::IntDiv}},
    {"remainder (Mod)", {Command::IntMod}},
    {"hexadecimal conversion (Hex)", {Command::Hex}},
    {"average (Avr)", {Command::Average}},
    {"copy", {Command::Copy}},
    {"paste", {Command::PasteKey}},
};

// What the page says a key of the window itself does.
struct WindowMeaning {
    const char* text;
    input::WindowKey key;
};

const WindowMeaning kWindowMeanings[] = {
    {"opens and closes the tape", input::WindowKey::Tape},
};

// The window's key that a key the page names is; nothing for any other key.
std::optional<input::WindowKey> WindowKeyNamed(const std::string& name) {
    const auto key = KeyNamed(name);
    if (!key) return std::nullopt;
    for (const auto& binding : input::WindowKeys())
        if (binding.table == key->table && binding.code == key->code) return binding.key;
    return std::nullopt;
}

// The command the keyboard map binds to a key the page names; nothing for a key it lacks.
std::optional<Command> BoundTo(const std::string& name) {
    const auto key = KeyNamed(name);
    if (!key) return std::nullopt;
    for (const auto& binding : input::Bindings(key->table))
        if (binding.code == key->code) return binding.command;
    return std::nullopt;
}

// Rebinding a key (Alt+S from arc sine to sine) or rewording a row without the other fails here.
TEST(ManualPage, SaysWhatEachKeyDoes) {
    for (const KeyRow& row : KeysOfThePage().rows) {
        SCOPED_TRACE(row.meaning);
        const auto windowMeaning =
            std::find_if(std::begin(kWindowMeanings), std::end(kWindowMeanings),
                         [&](const WindowMeaning& m) { return row.meaning == m.text; });
        if (windowMeaning != std::end(kWindowMeanings)) {
            for (const std::string& key : row.keys)
                EXPECT_EQ(WindowKeyNamed(key), windowMeaning->key) << key;
            continue;
        }
        const auto meaning = std::find_if(std::begin(kMeanings), std::end(kMeanings),
                                          [&](const Meaning& m) { return row.meaning == m.text; });
        ASSERT_NE(meaning, std::end(kMeanings)) << "a meaning this test does not know";
        const std::vector<Command>& commands = meaning->commands;
        ASSERT_TRUE(commands.size() == 1 || commands.size() == row.keys.size())
            << row.keys.size() << " keys for " << commands.size() << " commands";
        for (std::size_t i = 0; i < row.keys.size(); ++i) {
            const Command expected = commands.size() == 1 ? commands[0] : commands[i];
            const std::optional<Command> bound = BoundTo(row.keys[i]);
            ASSERT_TRUE(bound) << row.keys[i];
            EXPECT_EQ(*bound, expected) << row.keys[i] << " runs " << InfoOf(*bound).token
                                        << ", not " << InfoOf(expected).token;
        }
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
                           "\\fBCtrl+Ins\\fR;copy (\\fBM\\-\\fR)\n"));
    EXPECT_TRUE(listed.problems.empty()) << Joined(listed.problems);
    EXPECT_EQ(listed.names, (std::vector<std::string>{"0", "1", "2", "3", "Keypad -", "Shift+A",
                                                      "Shift+B", "Shift+C", "Ctrl+Ins"}));
    ASSERT_EQ(listed.rows.size(), 3u);
    EXPECT_EQ(listed.rows[1].keys, (std::vector<std::string>{"Shift+A", "Shift+B", "Shift+C"}));
    EXPECT_EQ(listed.rows[0].meaning, "digits and minus");
    EXPECT_EQ(listed.rows[2].meaning, "copy (M-)");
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
