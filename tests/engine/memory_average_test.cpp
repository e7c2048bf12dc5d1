// The memory register and average mode.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "replay.h"

namespace calc::testing {
namespace {

struct MemoryCase {
    const char* keys;
    std::string display;  // the whole display
    Extended memory;
};

void PrintTo(const MemoryCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class Memory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(Memory, KeysLeaveTheDisplayAndTheRegister) {
    const MemoryCase& c = GetParam();
    const Replay r = Play(c.keys);
    EXPECT_FALSE(r.error) << *r.error;
    EXPECT_EQ(r.state.DisplayText, c.display);
    EXPECT_EQ(r.state.MemoryValue, c.memory);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Memory,
    ::testing::Values(
        // M+ reads the display into X, replacing the first operand; M shows the register.
        MemoryCase{"2 + 3 M+ =", Padded("6"), 3}, MemoryCase{"2 + 3 M+ = M", Padded("3"), 3},
        // An unreadable display shows the unpadded 0 and leaves the register.
        MemoryCase{"4 M+ , , M+", "0", 4},
        // The recalled value is an entry that digits continue.
        MemoryCase{"1 2 M+ Clear M 5", Padded("125"), 12}, MemoryCase{"M 5", Padded("5"), 0},
        // Subtract, add and clear; C keeps the memory, Del clears it.
        MemoryCase{"5 M-", Padded("5"), -5}, MemoryCase{"5 M- M+", Padded("5"), 0},
        MemoryCase{"5 M- M+ M+ CM", Padded("5"), 0}, MemoryCase{"5 M- M+ M+ CM M+ Clear", "", 5},
        MemoryCase{"5 M- M+ M+ CM M+ Clear Del", "", 0},
        MemoryCase{"1 e 2 5 M+ Clear M", Padded("1e25"), 1e25L}));

// After an operator the recalled value is the second operand, shown in the operator's green.
TEST(Memory, RecallAfterOperatorIsTheSecondOperandShownInGreen) {
    Replay r = Play("4 M+ Clear 5 + M");
    EXPECT_EQ(r.Shown(), "4");
    EXPECT_EQ(r.state.Colour, DisplayColour::Green);
    r.Keys("=");
    EXPECT_EQ(r.Shown(), "9");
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

struct AverageCase {
    const char* keys;
    const char* shown;
    const char* error = nullptr;  // the error box text of the fault on the way
};

void PrintTo(const AverageCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class Average : public ::testing::TestWithParam<AverageCase> {};

// The series ends with Avr in each case.
TEST_P(Average, ShowsTheMeanOfTheResults) {
    const AverageCase& c = GetParam();
    const Replay r = Play(c.keys);
    if (c.error) {
        EXPECT_EQ(r.error, c.error);
    } else {
        EXPECT_FALSE(r.error) << *r.error;
    }
    EXPECT_EQ(r.Shown(), c.shown);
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
                      AverageCase{"Avr 1 / 3 = 2 / 3 = Avr", "0,5"},
                      // An overflow of the sum ends the mode without a mean.
                      AverageCase{"Avr 1 e 4 9 3 2 = = 7 Avr", "7", "Floating point overflow."}));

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

}  // namespace
}  // namespace calc::testing
