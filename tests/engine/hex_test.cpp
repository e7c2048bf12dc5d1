// The Hex key and its text helpers.

#include <gtest/gtest.h>

#include "replay.h"

namespace calc::testing {
namespace {

TEST(HexText, WordsAndLongsKeepEveryDigit) {
    EXPECT_EQ(WordToHex(255), "00FF");
    EXPECT_EQ(WordToHex(0xABCD), "ABCD");
    EXPECT_EQ(LongToHex(305419896), "12345678");
    EXPECT_EQ(LongToHex(-1), "FFFFFFFF");
    EXPECT_EQ(LongToHex(-65537), "FFFEFFFF");
    EXPECT_EQ(LongToHex(0), "00000000");
}

struct HexCase {
    const char* keys;
    std::string display;  // the whole display text after Hex
};

void PrintTo(const HexCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class HexKey : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexKey, ConvertsTheShownInteger) {
    const Replay r = Play(GetParam().keys);
    EXPECT_EQ(r.state.DisplayText, GetParam().display) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HexKey,
    ::testing::Values(
        HexCase{"2 5 5 Hex", "            000000FFh"}, HexCase{"2 5 5 Hex Hex", Padded("255")},
        HexCase{"- 1 Hex", "            FFFFFFFFh"}, HexCase{"- 1 Hex Hex", Padded("-1")},
        HexCase{"- 2 1 4 7 4 8 3 6 4 8 Hex", "            80000000h"},
        HexCase{"2 1 4 7 4 8 3 6 4 7 Hex", "            7FFFFFFFh"},
        HexCase{"2 1 4 7 4 8 3 6 4 8 Hex", Padded("2147483648")},
        HexCase{"$ F F Hex", Padded("255")}, HexCase{"F F h Hex", Padded("255")},
        HexCase{"F F Hex", Padded("255")}, HexCase{"1 e 3 Hex", Padded("483")},
        HexCase{"1 , 5 Hex", Padded("1,5")}, HexCase{"- F F Hex", Padded("-FF")},
        HexCase{"$ Hex", Padded("0")}, HexCase{"$ 1 2 3 4 5 6 7 8 9 Hex", Padded("305419896")},
        HexCase{"Hex", ""}, HexCase{"5 Back Hex", std::string(21, ' ')},
        HexCase{", , + Hex", "            00000000h"},
        // A converted text reads back as the same integer.
        HexCase{"2 5 5 Hex + 1 =", Padded("256")},
        HexCase{"2 5 5 Hex 1 ,", "            000000FFh"},
        HexCase{"1 + 1 = Hex", "            00000002h"}, HexCase{"1 / 2 = Hex", Padded("0,5")}));

TEST(HexKey, ChangesNoRegisterFlagOrColour) {
    Replay r = Play("6 + 1 0");
    const EngineState before = r.state;
    r.Keys("Hex");
    EXPECT_EQ(r.state.Accumulator, before.Accumulator);
    EXPECT_EQ(r.state.PendingOp, before.PendingOp);
    EXPECT_EQ(r.state.OperatorPressed, before.OperatorPressed);
    EXPECT_EQ(r.state.ResultShown, before.ResultShown);
    EXPECT_EQ(r.state.Colour, before.Colour);
    r.Keys("=");
    EXPECT_EQ(r.Shown(), "16");
}

TEST(HexKey, ResultStaysShownSoTheNextDigitStartsAfresh) {
    const Replay r = Play("1 + 1 = Hex 7");
    EXPECT_EQ(r.Shown(), "7");
}

}  // namespace
}  // namespace calc::testing
