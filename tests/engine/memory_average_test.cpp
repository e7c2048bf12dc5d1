// The memory register and average mode.

#include <gtest/gtest.h>

#include <cstdint>

#include "replay.h"

namespace calc::testing {
namespace {

TEST(Memory, AddReplacesTheFirstOperandAndRecallShowsTheRegister) {
    Replay r = Play("2 + 3 M+ =");
    EXPECT_EQ(r.Shown(), "6");
    EXPECT_EQ(r.state.MemoryValue, 3);
    r.Keys("M");
    EXPECT_EQ(r.Shown(), "3");
}

TEST(Memory, UnreadableDisplayLeavesTheRegister) {
    Replay r = Play("4 M+ , , M+");
    EXPECT_EQ(r.state.DisplayText, "0");
    EXPECT_EQ(r.state.MemoryValue, 4);
}

TEST(Memory, RecallIsAnEntryThatDigitsContinue) {
    EXPECT_EQ(Play("1 2 M+ Clear M 5").Shown(), "125");
    EXPECT_EQ(Play("M 5").Shown(), "5");
}

TEST(Memory, RecallAfterOperatorIsTheSecondOperandShownInGreen) {
    Replay r = Play("4 M+ Clear 5 + M");
    EXPECT_EQ(r.Shown(), "4");
    EXPECT_EQ(r.state.Colour, DisplayColour::Green);
    r.Keys("=");
    EXPECT_EQ(r.Shown(), "9");
}

TEST(Memory, SubtractAddAndClear) {
    Replay r = Play("5 M-");
    EXPECT_EQ(r.state.MemoryValue, -5);
    r.Keys("M+");
    EXPECT_EQ(r.state.MemoryValue, 0);
    r.Keys("M+ CM");
    EXPECT_EQ(r.state.MemoryValue, 0);
    EXPECT_EQ(r.Shown(), "5");
    r.Keys("M+ Clear");
    EXPECT_EQ(r.state.MemoryValue, 5);
    r.Keys("Del");
    EXPECT_EQ(r.state.MemoryValue, 0);
    EXPECT_EQ(r.state.DisplayText, "");
}

TEST(Memory, MemoryKeysLeaveFlagsAndColour) {
    Replay r = Play("2 + 3");
    r.state.Colour = DisplayColour::Green;
    r.Keys("M+ M- CM");
    EXPECT_EQ(r.state.PendingOp, opAdd);
    EXPECT_EQ(r.state.Colour, DisplayColour::Green);
    EXPECT_EQ(r.state.ResultShown, 0);
}

TEST(Memory, OverflowKeepsTheOldRegister) {
    Replay r = Play("1 e 4 9 3 2 M+ M+");
    ASSERT_TRUE(r.error);
    EXPECT_EQ(*r.error, "Floating point overflow.");
    EXPECT_EQ(r.state.MemoryValue, 1e4932L);
    EXPECT_EQ(r.state.Accumulator, 1e4932L);
}

TEST(Memory, RecallOfLargeValueIsScientific) {
    EXPECT_EQ(Play("1 e 2 5 M+ Clear M").state.DisplayText, Padded("1e25"));
}

struct AverageCase {
    const char* keys;
    const char* shown;
};

void PrintTo(const AverageCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class Average : public ::testing::TestWithParam<AverageCase> {};

TEST_P(Average, ShowsTheMeanOfTheResults) {
    const Replay r = Play(GetParam().keys);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.Shown(), GetParam().shown) << GetParam().keys;
    EXPECT_EQ(r.state.AverageState, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Average,
    ::testing::Values(AverageCase{"Avr 4 = 6 = 8 = Avr", "6"},
                      AverageCase{"Avr 2 + 3 = = Avr", "5"},
                      // The mean marks no result: a digit continues its text.
                      AverageCase{"Avr 4 = 5 Avr", "4"}, AverageCase{"Avr 4 = 5 Avr 6", "46"},
                      // A failed = adds no sample.
                      AverageCase{"Avr 4 = , , = Avr", "4"},
                      // A second series forgets the first; C neither ends the mode nor drops.
                      AverageCase{"Avr 1 0 = Avr Avr 2 = Clear 4 = Avr", "3"},
                      // Samples are full results, not their shown text.
                      AverageCase{"Avr 1 / 3 = 2 / 3 = Avr", "0,5"}));

TEST(Average, EndingWithoutSamplesShowsNothingAndZeroesX) {
    Replay r = Play("7 + Avr Avr");
    EXPECT_EQ(r.Shown(), "7");
    EXPECT_EQ(r.state.Accumulator, 0);
    EXPECT_EQ(r.state.AverageState, 0);
}

TEST(Average, CollectingKeepsAFreePlaceForTheNextSample) {
    Replay r = Play("Avr");
    EXPECT_EQ(r.state.AverageState, 1);
    EXPECT_EQ(r.state.AverageSamples.size(), 1u);
    r.Keys("3 = 4 =");
    EXPECT_EQ(r.state.AverageCount, 2);
    EXPECT_EQ(r.state.AverageSamples.size(), 3u);
}

TEST(Average, FaultingEqualsAddsNoSample) {
    Replay r = Play("Avr 5 / 0 =");
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.state.AverageCount, 0);
}

// Each tick of the status line moves a collecting mode to its other phase; the samples and the
// mode's keys do not care which phase it is in.
TEST(Average, BlinkStepAlternatesThePhasesWhileCollecting) {
    Replay r = Play("Avr 4 =");
    for (const std::uint8_t phase : {2, 1, 2}) {
        StepAverageBlink(r.state);
        EXPECT_EQ(r.state.AverageState, phase);
    }
    r.Keys("6 = Avr");
    EXPECT_EQ(r.Shown(), "5");
    EXPECT_EQ(r.state.AverageState, 0);
    StepAverageBlink(r.state);
    EXPECT_EQ(r.state.AverageState, 0) << "off stays off";
}

TEST(Average, OverflowOfTheSumEndsTheModeWithoutAMean) {
    Replay r = Play("Avr 1 e 4 9 3 2 = = 7 Avr");
    ASSERT_TRUE(r.error);
    EXPECT_EQ(*r.error, "Floating point overflow.");
    EXPECT_EQ(r.state.AverageState, 0);
    EXPECT_EQ(r.Shown(), "7");
}

}  // namespace
}  // namespace calc::testing
