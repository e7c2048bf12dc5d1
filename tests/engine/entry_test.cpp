// Editing the entry: digits, comma, exponent, hexadecimal prefix and suffix, C and Back.

#include <gtest/gtest.h>

#include "replay.h"

namespace calc::testing {
namespace {

struct EntryCase {
    const char* keys;
    const char* shown;  // the display without its padding
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class EntryKeys : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryKeys, ShowTheTypedText) {
    const Replay r = Play(GetParam().keys);
    EXPECT_EQ(r.Shown(), GetParam().shown) << GetParam().keys;
    if (!r.state.DisplayText.empty()) {
        EXPECT_EQ(r.state.DisplayText.size(), DisplayWidth) << GetParam().keys;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typing, EntryKeys,
    ::testing::Values(
        EntryCase{"5", "5"},
        // Each key after a lone zero replaces it.
        EntryCase{"0", "0"}, EntryCase{"0 0", "0"}, EntryCase{"0 0 7", "7"}, EntryCase{"0 ,", "0,"},
        EntryCase{",", "0,"}, EntryCase{", ,", "0,,"}, EntryCase{"1 A F", "1AF"},
        EntryCase{"$ F F", "$FF"},
        // "$" only begins a number.
        EntryCase{"1 2 $", "12"}, EntryCase{"1 + $ 1", "$1"},
        // After the suffix, digits, letters, "," and a second "h" do nothing.
        EntryCase{"1 2 h", "12h"}, EntryCase{"1 2 h 3 A , h", "12h"}, EntryCase{"$ 1 h", "$1"},
        EntryCase{"h", ""}, EntryCase{"1 + h", "1"}, EntryCase{"1 = h", "1"},
        // The exponent key keeps a shown result as the mantissa.
        EntryCase{"1 + 1 = e", "2e"}, EntryCase{"e e", "ee"}, EntryCase{"1 e - 5", "1e-5"},
        // Back deletes the last character, never below an empty entry.
        EntryCase{"1 2 Back", "1"}, EntryCase{"Back", ""}, EntryCase{"7 Back Back", ""},
        EntryCase{"1 2 3 = Back", "12"}, EntryCase{"1 2 3 = Back 4", "4"}));

TEST(Entry, StartsEmptyAndPadsTheFirstDigitInLime) {
    Replay r;
    EXPECT_EQ(r.state.DisplayText, "");
    r.Keys("5");
    EXPECT_EQ(r.state.DisplayText, std::string(20, ' ') + "5");
    EXPECT_EQ(r.state.Colour, DisplayColour::Lime);
}

TEST(Entry, TwentyTwoDigitsKeepTheLastTwentyOne) {
    const Replay r = Play("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2");
    EXPECT_EQ(r.state.DisplayText, "234567890123456789012");
}

TEST(Entry, ExponentAfterResultClearsTheRegistersAndPendingOperation) {
    const Replay r = Play("1 + 1 = e");
    EXPECT_EQ(r.state.Accumulator, 0);
    EXPECT_EQ(r.state.Operand, 0);
    EXPECT_EQ(r.state.ResultShown, 0);
    EXPECT_EQ(r.state.PendingOp, opNone);
}

TEST(Entry, ExponentAfterOperatorStartsNewEntryAndKeepsGreen) {
    const Replay r = Play("2 + e");
    EXPECT_EQ(r.Shown(), "e");
    EXPECT_EQ(r.state.Colour, DisplayColour::Green);
    EXPECT_EQ(r.state.PendingOp, opAdd);
    EXPECT_EQ(r.state.OperatorPressed, 0);
}

TEST(Entry, ClearKeepsMemoryAngleModeAndAverage) {
    Replay r = Play("5 M+ Radian Avr 7 + 2 Clear");
    EXPECT_EQ(r.state.DisplayText, "");
    EXPECT_EQ(r.state.Accumulator, 0);
    EXPECT_EQ(r.state.PendingOp, opNone);
    EXPECT_EQ(r.state.MemoryValue, 5);
    EXPECT_EQ(r.state.RadianMode, 1);
    EXPECT_NE(r.state.AverageState, 0);
}

TEST(Entry, BackCancelsTheOperatorJustPressed) {
    Replay r = Play("7 +");
    ASSERT_EQ(r.state.Colour, DisplayColour::Green);
    r.Keys("Back");
    EXPECT_EQ(r.state.DisplayText, Padded("7"));
    EXPECT_EQ(r.state.Colour, DisplayColour::Lime);
    EXPECT_EQ(r.state.PendingOp, opNone);
    EXPECT_EQ(r.state.OperatorPressed, 0);
    r.Keys("Back");
    EXPECT_EQ(r.state.DisplayText, std::string(21, ' '));
}

TEST(Entry, DigitAfterResultDropsThePendingOperation) {
    const Replay r = Play("2 + 3 = 4");
    EXPECT_EQ(r.Shown(), "4");
    EXPECT_EQ(r.state.ResultShown, 0);
    EXPECT_EQ(r.state.PendingOp, opNone);
}

TEST(Entry, DigitAfterFailedReadFollowsTheUnpaddedZero) {
    Replay r = Play("- +");
    ASSERT_EQ(r.state.DisplayText, "0");
    r.Keys("5");
    EXPECT_EQ(r.state.DisplayText, Padded("05"));
    r.Keys("=");
    EXPECT_EQ(r.Shown(), "5");
}

}  // namespace
}  // namespace calc::testing
