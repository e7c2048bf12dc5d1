// Copying the shown number to the clipboard and pasting a number from it.

#include <gtest/gtest.h>

#include "extended_near.h"
#include "replay.h"

namespace calc::testing {
namespace {

struct CopyCase {
    const char* keys;
    const char* clipboard;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class Copy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(Copy, PutsTheShownTextWithAPoint) {
    Replay r;
    r.clipboard.SetText("before");
    r.Keys(GetParam().keys);
    EXPECT_EQ(r.clipboard.Text(), GetParam().clipboard) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Copy,
    ::testing::Values(CopyCase{"1 2 , 5 Copy", "12.5"}, CopyCase{"- 1 , 5 e - 7 Copy", "-1.5e-7"},
                      CopyCase{"1 , , 2 Copy", "1.,2"}, CopyCase{"$ 1 F Copy", "$1F"},
                      CopyCase{"Copy", "before"}, CopyCase{"5 Back Copy", "before"},
                      CopyCase{"1 / 3 = Copy", "0.33333333333333333"}));

TEST(Copy, ChangesNothingInTheEngine) {
    Replay r = Play("7 + 2");
    const EngineState before = r.state;
    r.Keys("Copy");
    EXPECT_EQ(r.state.DisplayText, before.DisplayText);
    EXPECT_EQ(r.state.PendingOp, before.PendingOp);
}

struct PasteCase {
    std::string text;
    std::string display;  // the whole display after the paste
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, ShowsTheTextReadAsANumber) {
    Replay r;
    r.clipboard.SetText(GetParam().text);
    r.Keys("Ins");
    EXPECT_EQ(r.state.DisplayText, GetParam().display) << '"' << GetParam().text << '"';
    EXPECT_EQ(r.state.Colour, DisplayColour::Lime);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Paste,
    ::testing::Values(PasteCase{"3.25", Padded("3,25")}, PasteCase{"3,25", Padded("3,25")},
                      PasteCase{"abc", Padded("2748")}, PasteCase{"--1", Padded("0")},
                      PasteCase{"", Padded("0")}, PasteCase{"1.2.3", Padded("0")},
                      PasteCase{"$1F", Padded("31")}, PasteCase{"ffh", Padded("255")},
                      PasteCase{" 7 ", Padded(" 7 ")},
                      // A copied line brings its line end; the number still reads.
                      PasteCase{"3.25\n", Padded("3,25")}, PasteCase{"3.25\r\n", Padded("3,25")},
                      PasteCase{"\n3.25", Padded("0")}, PasteCase{"3.25\n\n7", Padded("0")},
                      // Plain text ends at its first NUL.
                      PasteCase{std::string("12\0 34", 6), Padded("12")},
                      PasteCase{"1234567890.1234567890123", "1234567890,1234567890123"},
                      PasteCase{"\xD0\x9F\xD1\x80", Padded("0")}));

// A paste reads texts up to the longest paste, its line end not counted, and shows them whole; a
// text one character longer is no number.
TEST(Paste, ReadsTextsUpToTheLongestPaste) {
    const std::string sevens(LongestPaste - 2, '7');
    Replay r;
    r.clipboard.SetText("0." + sevens + "\r\n");
    r.Keys("Ins");
    EXPECT_TRUE(r.state.DisplayText == "0," + sevens) << r.state.DisplayText.size();
    EXPECT_TRUE(ExtendedNear(r.state.Accumulator, 7.0L / 9, 1e-19L)) << "all the digits are read";
    r.Keys("5");
    EXPECT_EQ(r.state.DisplayText.size(), LongestPaste + 1) << "the keys go on after a paste";

    r = Play("6 +");
    r.clipboard.SetText("0." + sevens + "7");
    r.Keys("Ins");
    EXPECT_EQ(r.state.DisplayText, Padded("0"));
    EXPECT_EQ(r.state.Accumulator, 6);
    EXPECT_EQ(r.state.Operand, 0);
}

TEST(Paste, FillsTheAccumulatorOnlyWhileItIsZero) {
    Replay r = Play("clip:2.5 Ins");
    EXPECT_EQ(r.state.Accumulator, 2.5L);
    r.Keys("clip:4 Ins");
    EXPECT_EQ(r.state.Accumulator, 2.5L);
    EXPECT_EQ(r.state.Operand, 4);
}

TEST(Paste, RejectedTextKeepsTheRegisters) {
    Replay r = Play("6 + 2 clip:zzz Ins");
    EXPECT_EQ(r.state.DisplayText, Padded("0"));
    EXPECT_EQ(r.state.Accumulator, 6);
    EXPECT_EQ(r.state.Operand, 0);
}

TEST(Paste, ContextMenuKeepsTheColourAndFlags) {
    Replay r = Play("6 + clip:2 Paste");
    EXPECT_EQ(r.state.DisplayText, Padded("2"));
    EXPECT_EQ(r.state.Colour, DisplayColour::Green);
    EXPECT_EQ(r.state.OperatorPressed, 1);
    EXPECT_EQ(r.state.PendingOp, opAdd);
    EXPECT_EQ(r.state.Operand, 2);
    r.Keys("Ins");
    EXPECT_EQ(r.state.Colour, DisplayColour::Lime);
}

TEST(Paste, AfterOperatorTheNextDigitReplacesThePastedText) {
    const Replay r = Play("6 + clip:2 Ins 3 =");
    EXPECT_EQ(r.Shown(), "9");
}

}  // namespace
}  // namespace calc::testing
