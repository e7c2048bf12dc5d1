#include "invariants.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "key_token.h"

namespace calc::fuzz {
namespace {

using Mutation = std::function<void(EngineState&, MemoryClipboard&, std::optional<std::string>&)>;
// Changes what the tape is told of the last key: the state before it, after it, and its outcome.
using TapeMutation = std::function<void(TapeBefore&, EngineState&, std::optional<std::string>&)>;

struct Verdicts {
    std::vector<std::string> earlier;  // the verdicts on every key but the last
    std::string last;
};

// Presses the keys on a fresh calculator with the checker watching the engine and the tape; the
// mutation, if any, is applied to the outcome of the last key before the checker sees it, the
// tape mutation to what the tape records of it.
Verdicts Press(const std::vector<std::string>& keys, const Mutation& mutate = nullptr,
               const TapeMutation& mutateTape = nullptr) {
    EngineState state;
    MemoryClipboard clipboard;
    Tape tape;
    EngineChecker checker;
    Verdicts verdicts;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const auto text = ClipTokenText(keys[i])) {
            clipboard.SetText(*text);
            continue;
        }
        const CommandInfo* command = FindCommand(keys[i]);
        EXPECT_NE(command, nullptr) << keys[i];
        if (command == nullptr) return verdicts;
        checker.BeforeKey(state, clipboard);
        TapeBefore before = TapeBefore::Of(state);
        std::optional<std::string> fault = RunCommand(command->command, state, clipboard);
        const bool last = i + 1 == keys.size();
        if (last && mutate) mutate(state, clipboard, fault);
        EngineState recorded = state;
        std::optional<std::string> recordedFault = fault;
        if (last && mutateTape) mutateTape(before, recorded, recordedFault);
        const TapeChange change = tape.Record(command->command, before, recorded, recordedFault);
        std::string verdict = checker.AfterKey(command->command, state, clipboard, fault);
        if (verdict.empty())
            verdict = checker.TapeAfterKey(command->command, state, fault, tape, change);
        if (last) {
            verdicts.last = std::move(verdict);
        } else if (!verdict.empty()) {
            verdicts.earlier.push_back(keys[i] + ": " + verdict);
        }
    }
    return verdicts;
}

struct BrokenKey {
    const char* what;
    std::vector<std::string> keys;
    Mutation mutate;
};

// Each case: a key sequence the engine handles by its rules, and one way of getting its last key
// wrong that the checker has to notice.
const BrokenKey kBrokenKeys[] = {
    {"= that leaves ResultShown clear",
     {"1", "2", "+", "3", "="},
     [](EngineState& s, MemoryClipboard&, auto&) { s.ResultShown = false; }},
    {"an operator key shown in lime",
     {"1", "2", "+"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.Colour = DisplayColour::Lime; }},
    {"a digit that is not padded",
     {"5"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.DisplayText = "5"; }},
    {"a digit that makes the text longer than the display",
     {"1", "2"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.DisplayText = "0123456789012345678912"; }},
    {"a failed reading shown padded",
     {"5", "Back", "+"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.DisplayText = "                    0"; }},
    {"a failed reading that still changes the operation",
     {"-", "X^2"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.PendingOp = opAdd; }},
    {"a fault that drops the pending operation",
     {"1", "e", "4", "0", "0", "0", "x", "1", "e", "4", "0", "0", "0", "="},
     [](EngineState& s, MemoryClipboard&, auto&) { s.PendingOp = opNone; }},
    {"a fault that changes Accumulator",
     {"1", "e", "4", "0", "0", "0", "x", "1", "e", "4", "0", "0", "0", "="},
     [](EngineState& s, MemoryClipboard&, auto&) { s.Accumulator = 2; }},
    {"a fault from a key that cannot fault here",
     {"5", "+"},
     [](EngineState&, MemoryClipboard&, std::optional<std::string>& fault) {
         fault = ErrorBoxText(kOverflow);
     }},
    {"a sample list out of step with its count",
     {"Avr", "4", "="},
     [](EngineState& s, MemoryClipboard&, auto&) { s.AverageSamples.push_back(0); }},
    {"a mean outside the samples",
     {"Avr", "4", "=", "Avr"},
     [](EngineState& s, MemoryClipboard&, auto&) {
         s.Accumulator = 5;
         s.DisplayText = FormatValue(5);
     }},
    {"a result that is not the formatted register",
     {"9", "Sqrt"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.DisplayText = FormatValue(3.5L); }},
    {"M+ that adds the wrong amount",
     {"2", "M+"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.MemoryValue = 3; }},
    {"Hex that shows the wrong hexadecimal text",
     {"2", "5", "5", "Hex"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.DisplayText = "            000000FEh"; }},
    {"a paste into the wrong register",
     {"clip:3.25", "Ins"},
     [](EngineState& s, MemoryClipboard&, auto&) {
         s.Accumulator = 0;
         s.Operand = 3.25L;
     }},
    {"a copy of the wrong text",
     {"1", ",", "5", "Copy"},
     [](EngineState&, MemoryClipboard& c, auto&) { c.SetText("1,5"); }},
    {"CM that touches Accumulator",
     {"5", "M+", "CM"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.Accumulator = 1; }},
    {"a register that is not a number",
     {"1", "Sin"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.Accumulator = __builtin_nanl(""); }},
    {"the exponent key that sets the colour",
     {"1", "+", "e"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.Colour = DisplayColour::Lime; }},
    {"a display with a point",
     {"1", ",", "5"},
     [](EngineState& s, MemoryClipboard&, auto&) { s.DisplayText = "                  1.5"; }},
};

TEST(EngineChecker, PassesTheEngineAndCatchesEachBrokenKey) {
    for (const BrokenKey& c : kBrokenKeys) {
        const Verdicts honest = Press(c.keys);
        EXPECT_TRUE(honest.earlier.empty()) << c.what << ": " << honest.earlier.front();
        EXPECT_EQ(honest.last, "") << c.what;
        const Verdicts broken = Press(c.keys, c.mutate);
        EXPECT_NE(broken.last, "") << c.what;
    }
}

struct BrokenTapeLine {
    const char* what;
    std::vector<std::string> keys;
    TapeMutation mutate;
};

// Each case: a key sequence, and a way the tape could get the line of its last key wrong.
const BrokenTapeLine kBrokenTapeLines[] = {
    {"a fold whose result is not the one shown",
     {"2", "+", "3", "="},
     [](TapeBefore&, EngineState& s, auto&) { s.Accumulator = 6; }},
    {"a fold of another first operand",
     {"2", "+", "3", "="},
     [](TapeBefore& b, EngineState&, auto&) { b.Accumulator = 7; }},
    {"a fold of another second operand",
     {"2", "+", "3", "="},
     [](TapeBefore& b, EngineState&, auto&) { b.DisplayText = "4"; }},
    {"a function whose result is not the one shown",
     {"9", "Sqrt"},
     [](TapeBefore&, EngineState& s, auto&) { s.Accumulator = 2; }},
    {"a function of another argument",
     {"9", "Sqrt"},
     [](TapeBefore& b, EngineState&, auto&) { b.DisplayText = "4"; }},
    {"a memory line that is not the register",
     {"2", "M+"},
     [](TapeBefore&, EngineState& s, auto&) { s.MemoryValue = 3; }},
    {"a mean that is not the one shown",
     {"Avr", "4", "=", "Avr"},
     [](TapeBefore&, EngineState& s, auto&) { s.Accumulator = 5; }},
    {"a fault written as a result",
     {"1", "/", "0", "="},
     [](TapeBefore&, EngineState&, std::optional<std::string>& fault) { fault.reset(); }},
    {"a fault written with another text",
     {"1", "/", "0", "="},
     [](TapeBefore&, EngineState&, std::optional<std::string>& fault) {
         fault = ErrorBoxText(kOverflow);
     }},
    {"a refused hexadecimal toggle that writes a line",
     {"2", ",", "5", "Hex"},
     [](TapeBefore&, EngineState& s, auto&) { s.DisplayText = "3"; }},
    {"a = whose calculation stays open",
     {"2", "+", "3", "="},
     [](TapeBefore&, EngineState& s, auto&) { s.ResultShown = false; }},
    {"a function that writes no line",
     {"9", "Sqrt"},
     [](TapeBefore& b, EngineState&, auto&) { b.DisplayText = "-"; }},
    {"a multiplication by zero that writes no line",
     {"5", "x", "0", "+"},
     [](TapeBefore& b, EngineState&, auto&) { b.Accumulator = 0; }},
    {"a percent that writes no line",
     {"2", "0", "0", "x", "5", "%"},
     [](TapeBefore& b, EngineState&, auto&) { b.PendingOp = opAdd; }},
    {"a memory key that writes no line",
     {"2", "M+"},
     [](TapeBefore& b, EngineState&, auto&) { b.MemoryValue = 2; }},
    {"a memory clear that writes no line",
     {"2", "M+", "Del"},
     [](TapeBefore& b, EngineState&, auto&) { b.MemoryValue = 0; }},
    {"a hexadecimal toggle that writes no line",
     {"2", "5", "5", "Hex"},
     [](TapeBefore& b, EngineState& s, auto&) { s.DisplayText = b.DisplayText; }},
    {"the end of a series that writes no mean",
     {"Avr", "4", "=", "Avr"},
     [](TapeBefore& b, EngineState&, auto&) { b.AverageCount = 0; }},
    {"a value added to a series that is not on the tape",
     {"Avr", "4", "="},
     [](TapeBefore& b, EngineState&, auto&) { b.AverageCount = 1; }},
    {"a value added to a series that is not the one added",
     {"Avr", "4", "="},
     [](TapeBefore&, EngineState& s, auto&) { s.AverageSamples[0] = 5; }},
    {"an operand longer than the display that is not its last columns",
     {"2", "+", "clip:0000000000000000000000000001.5", "Ins", "="},
     [](TapeBefore& b, EngineState&, auto&) { b.DisplayText = "0000000000000000000000000002,5"; }},
};

TEST(EngineChecker, PassesTheTapeAndCatchesEachBrokenLine) {
    for (const BrokenTapeLine& c : kBrokenTapeLines) {
        const Verdicts honest = Press(c.keys);
        EXPECT_TRUE(honest.earlier.empty()) << c.what << ": " << honest.earlier.front();
        EXPECT_EQ(honest.last, "") << c.what;
        const Verdicts broken = Press(c.keys, nullptr, c.mutate);
        EXPECT_NE(broken.last, "") << c.what;
    }
}

TEST(EngineChecker, AllowsAPasteToMakeTheTextLongerAndKeysToGoOnFromThere) {
    const Verdicts v = Press({"clip:12345678901234567890123456", "Ins", "7", "Back", "Back"});
    EXPECT_TRUE(v.earlier.empty()) << v.earlier.front();
    EXPECT_EQ(v.last, "");
}

// Every command of the table, pressed on a fresh calculator and on one that holds an entry, a
// pending operation or a result, keeps the rules of its group: the checker has rules for all.
TEST(EngineChecker, PassesEveryCommandOfTheTable) {
    const std::vector<std::string> starts[] = {
        {}, {"1", "2", ",", "5"}, {"7", "+"}, {"2", "+", "3", "="}, {"Avr", "4", "="}};
    for (const CommandInfo& command : kCommands) {
        for (std::vector<std::string> keys : starts) {
            keys.emplace_back(command.token);
            const Verdicts v = Press(keys);
            EXPECT_TRUE(v.earlier.empty()) << v.earlier.front();
            EXPECT_EQ(v.last, "") << command.token << " after " << keys.size() - 1 << " keys";
        }
    }
}

// The fuzzer's dictionary holds the name of every command, in the order of the table, and the
// tick: a command added to the table is added to the dictionary too.
TEST(EngineChecker, DictionaryNamesEveryCommand) {
    std::ifstream dictionary(CALC_FUZZ_DICTIONARY);
    ASSERT_TRUE(dictionary.is_open());
    std::vector<std::string> named;
    constexpr std::string_view kLineEnd = "\\x0a";
    for (std::string line; std::getline(dictionary, line);) {
        if (!line.starts_with("key")) continue;
        // key7="\x0a6\x0a": one step, the line of a token.
        const auto open = line.find('"');
        ASSERT_NE(open, std::string::npos) << line;
        std::string_view entry(line);
        entry = entry.substr(open + 1);
        ASSERT_TRUE(entry.starts_with(kLineEnd) && entry.ends_with(std::string(kLineEnd) + '"'))
            << line;
        entry.remove_prefix(kLineEnd.size());
        entry.remove_suffix(kLineEnd.size() + 1);
        named.emplace_back(entry);
    }
    std::vector<std::string> expected;
    for (const CommandInfo& command : kCommands)
        expected.emplace_back(command.token);
    expected.emplace_back("tick");
    EXPECT_EQ(named, expected);
}

TEST(EngineChecker, RejectsStatesOutOfRange) {
    EngineState s;
    EXPECT_EQ(EngineChecker::CheckState(s), "");
    const std::function<void(EngineState&)> breaks[] = {
        [](EngineState& e) { e.PendingOp = static_cast<PendingOpCode>(9); },
        [](EngineState& e) { e.AverageState = 3; },
        [](EngineState& e) {
            e.AverageState = 2;
            e.AverageCount = 1;
            e.AverageSamples.assign(1, 0);
        },
        [](EngineState& e) { e.Operand = __builtin_infl(); },
        [](EngineState& e) { e.MemoryValue = -__builtin_infl(); },
    };
    for (const auto& brk : breaks) {
        EngineState broken;
        brk(broken);
        EXPECT_NE(EngineChecker::CheckState(broken), "");
    }
}

}  // namespace
}  // namespace calc::fuzz
