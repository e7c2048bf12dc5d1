// Left-to-right arithmetic: operator keys, the minus key, = and %.

#include <gtest/gtest.h>

#include <optional>

#include "replay.h"

namespace calc::testing {
namespace {

struct SequenceCase {
    const char* keys;
    const char* shown;  // the display without its padding
    DisplayColour colour;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, ShowTheResult) {
    const Replay r = Play(GetParam().keys);
    EXPECT_FALSE(r.error) << GetParam().keys << ": " << *r.error;
    EXPECT_EQ(r.Shown(), GetParam().shown) << GetParam().keys;
    EXPECT_EQ(r.state.Colour, GetParam().colour) << GetParam().keys;
}

constexpr auto kLime = DisplayColour::Lime;
constexpr auto kGreen = DisplayColour::Green;

INSTANTIATE_TEST_SUITE_P(
    Keys, Sequences,
    ::testing::Values(
        SequenceCase{"1 2 +", "12", kGreen}, SequenceCase{"1 2 + 3 =", "15", kLime},
        SequenceCase{"2 + 3 x 4 =", "20", kLime}, SequenceCase{"1 2 + 3 = =", "15", kLime},
        SequenceCase{"2 + +", "4", kGreen}, SequenceCase{"2 + =", "4", kLime},
        SequenceCase{"2 x =", "4", kLime}, SequenceCase{"1 / 3 =", "0,33333333333333333", kLime},
        SequenceCase{"7 Div 2 =", "3", kLime}, SequenceCase{"7 , 5 Div 2 =", "4", kLime},
        SequenceCase{"6 , 5 Div 1 =", "6", kLime}, SequenceCase{"- 7 Div 2 =", "-3", kLime},
        SequenceCase{"- 7 Mod 2 =", "-1", kLime}, SequenceCase{"7 Mod - 2 =", "1", kLime},
        SequenceCase{"7 Div 2 + 1 =", "4", kLime}, SequenceCase{"2 X^Y 1 0 =", "1024", kLime},
        SequenceCase{"2 x 3 X^Y 2 =", "36", kLime}, SequenceCase{"8 LogN 2 =", "3", kLime},
        SequenceCase{"1 0 0 LogN 1 0 =", "2", kLime}, SequenceCase{"0 X^Y 0 =", "1", kLime},
        SequenceCase{"0 X^Y 3 =", "0", kLime}, SequenceCase{"- 8 X^Y 3 =", "-512", kLime},
        SequenceCase{"2 X^Y - 2 =", "0,25", kLime}, SequenceCase{"4 X^Y 0 , 5 =", "2", kLime},
        SequenceCase{"2 X^Y 6 4 =", "1,8446744073709552e19", kLime},
        SequenceCase{"2 0 0 / 5 0 %", "400", kLime}, SequenceCase{"5 0 x 1 0 %", "5", kLime},
        SequenceCase{"5 0 x 1 0 % =", "50", kLime}, SequenceCase{"5 0 x 1 0 % %", "0,5", kLime},
        SequenceCase{"5 0 x 1 0 % +", "25", kGreen}, SequenceCase{"5 0 + 1 0 %", "10", kLime},
        SequenceCase{"5 / 0 %", "0", kLime}, SequenceCase{"Clear 0 +", "0", kGreen},
        SequenceCase{"Clear -", "-", kLime}, SequenceCase{"Clear - -", "-", kGreen},
        SequenceCase{"5 - - 3 =", "8", kLime}, SequenceCase{"1 e - +", "1", kGreen},
        SequenceCase{"1 e - 2 =", "0,01", kLime},
        // Div and Mod of the extremes of the 64-bit range.
        SequenceCase{"- 9 2 2 3 3 7 2 0 3 6 8 5 4 7 7 5 8 0 8 Div - 1 =", "-9,223372036854775e18",
                     kLime},
        SequenceCase{"1 e 1 8 Mod 7 =", "1", kLime}));

struct TransitionCase {
    const char* state;  // keys that reach the state
    const char* key;
    std::int32_t pendingOp, operatorPressed, resultShown;
    const char* shown;
    // Checked where a case names them: the registers, the colour, and the whole display where its
    // padding matters.
    std::optional<Extended> accumulator = {};
    std::optional<Extended> operand = {};
    std::optional<DisplayColour> colour = {};
    const char* display = nullptr;
};

void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << '"' << c.state << " " << c.key << '"';
}

class Transitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, LeadToTheNextState) {
    const TransitionCase& c = GetParam();
    Replay r = Play(c.state);
    r.Key(c.key);
    EXPECT_EQ(r.state.PendingOp, c.pendingOp);
    EXPECT_EQ(r.state.OperatorPressed, c.operatorPressed);
    EXPECT_EQ(r.state.ResultShown, c.resultShown);
    EXPECT_EQ(r.Shown(), c.shown);
    if (c.accumulator) {
        EXPECT_EQ(r.state.Accumulator, *c.accumulator);
    }
    if (c.operand) {
        EXPECT_EQ(r.state.Operand, *c.operand);
    }
    if (c.colour) {
        EXPECT_EQ(r.state.Colour, *c.colour);
    }
    if (c.display) {
        EXPECT_EQ(r.state.DisplayText, c.display);
    }
}

// From each state (entry, operator, second operand, result, percent) by +, -, = and %.
INSTANTIATE_TEST_SUITE_P(States, Transitions,
                         ::testing::Values(TransitionCase{"6", "+", opAdd, 1, 0, "6"},
                                           TransitionCase{"6", "-", opSubtract, 1, 0, "6"},
                                           TransitionCase{"6", "=", opNone, 0, 1, "6"},
                                           TransitionCase{"6", "%", opNone, 0, 0, "6"},
                                           TransitionCase{"6 x", "+", opAdd, 1, 0, "36"},
                                           TransitionCase{"6 x", "-", opMultiply, 0, 0, "-"},
                                           TransitionCase{"6 x", "=", opNone, 0, 1, "36"},
                                           TransitionCase{"6 x", "%", opMultiply, 1, 1, "0,36"},
                                           TransitionCase{"6 x 2", "+", opAdd, 1, 0, "12"},
                                           TransitionCase{"6 x 2", "-", opSubtract, 1, 0, "12"},
                                           TransitionCase{"6 x 2", "=", opNone, 0, 1, "12"},
                                           TransitionCase{"6 x 2", "%", opMultiply, 1, 1, "0,12"},
                                           TransitionCase{"6 x 2 =", "+", opAdd, 1, 0, "12"},
                                           TransitionCase{"6 x 2 =", "-", opSubtract, 1, 0, "12"},
                                           TransitionCase{"6 x 2 =", "=", opNone, 0, 1, "12"},
                                           TransitionCase{"6 x 2 =", "%", opNone, 0, 1, "12"},
                                           TransitionCase{"6 x 2 %", "+", opAdd, 1, 0, "0,0144"},
                                           TransitionCase{"6 x 2 %", "-", opMultiply, 0, 0, "-"},
                                           TransitionCase{"6 x 2 %", "=", opNone, 0, 1, "0,24"},
                                           TransitionCase{"6 x 2 %", "%", opMultiply, 1, 1,
                                                          "0,0024"}));

// Steps that leave more to check than the flags.
INSTANTIATE_TEST_SUITE_P(
    Details, Transitions,
    ::testing::Values(
        // + on a cleared display shows its zero unpadded.
        TransitionCase{"Clear", "+", opNone, 0, 0, "0", {}, {}, {}, "0"},
        // % leaves the multiplication pending.
        TransitionCase{"5 0 x 1 0", "%", opMultiply, 1, 1, "5"},
        // % after an addition only reads the operand.
        TransitionCase{"5 0 + 1 0", "%", opAdd, 0, 0, "10", 50, 10},
        // 1/3 = keeps the full value in X, but + reads it back from its 17 shown digits.
        TransitionCase{"1 / 3 =", "+", opAdd, 1, 0, "0,33333333333333333", 0.33333333333333333L},
        // Minus after an operator key starts a negative number and keeps the operation.
        TransitionCase{"5 x", "-", opMultiply, 0, 0, "-", {}, {}, kLime},
        // A power after a result starts from zeroed registers.
        TransitionCase{"2 + 3 =", "X^Y", opPower, 1, 0, "5", 5, 0}));

TEST(Sequences, PowerKeyUnreadableEntryTurnsTheDisplayLime) {
    Replay r = Play("2 + , ,");
    r.state.Colour = DisplayColour::Green;
    r.Keys("X^Y");
    EXPECT_EQ(r.state.DisplayText, "0");
    EXPECT_EQ(r.state.Colour, DisplayColour::Lime);
    EXPECT_EQ(r.state.PendingOp, opAdd);
}

struct FaultCase {
    const char* before;  // keys that set the scene
    const char* key;     // the key that faults
    const char* message;
    Extended accumulator;  // X after the fault
    const char* shown;     // the display after the fault, unpadded
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << '"' << c.before << " " << c.key << '"';
}

class Faults : public ::testing::TestWithParam<FaultCase> {};

// A fault stops the command at the faulting step: flags, pending operation and colour stay.
TEST_P(Faults, ReportTheMessageAndKeepTheState) {
    const FaultCase& c = GetParam();
    Replay r = Play(c.before);
    ASSERT_FALSE(r.error) << c.before;
    const EngineState before = r.state;
    r.Key(c.key);
    ASSERT_TRUE(r.error) << c.before << " " << c.key;
    EXPECT_EQ(*r.error, std::string(c.message) + ".");
    EXPECT_EQ(r.state.Accumulator, c.accumulator);
    EXPECT_EQ(r.Shown(), c.shown);
    EXPECT_EQ(r.state.PendingOp, before.PendingOp);
    EXPECT_EQ(r.state.OperatorPressed, before.OperatorPressed);
    EXPECT_EQ(r.state.ResultShown, before.ResultShown);
    EXPECT_EQ(r.state.Colour, before.Colour);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Faults,
    ::testing::Values(FaultCase{"1 e 4 0 0 0 x 1 e 4 0 0 0", "=", kOverflow, 1e4000L, "1e4000"},
                      FaultCase{"1 e 4 9 3 2 + 1 e 4 9 3 2", "+", kOverflow, 1e4932L, "1e4932"},
                      FaultCase{"- 1 e 4 9 3 2 - 1 e 4 9 3 2", "=", kOverflow, -1e4932L, "1e4932"},
                      FaultCase{"1 e 4 9 3 2 / 1 e - 1", "=", kOverflow, 1e4932L, "1e-1"},
                      FaultCase{"0 X^Y - 1", "=", kDivisionByZero, 0, "-1"},
                      FaultCase{"- 8 X^Y 0 , 5", "=", kInvalidOperation, -8, "0,5"},
                      FaultCase{"2 X^Y - 2 0 0 0 0", "=", kOverflow, 2, "-20000"},
                      FaultCase{"- 2 X^Y 3 e 9", "=", kInvalidOperation, -2, "3e9"},
                      FaultCase{"2 X^Y 3 e 9", "=", kOverflow, 2, "3e9"},
                      FaultCase{"0 LogN 2", "=", kDivisionByZero, 0, "2"},
                      FaultCase{"- 2 LogN 0", "=", kInvalidOperation, -2, "0"},
                      FaultCase{"5 LogN 1", "=", kDivisionByZero, 5, "1"},
                      FaultCase{"1 LogN 1", "=", kInvalidOperation, 1, "1"},
                      FaultCase{"1 e 1 9 Div 2", "=", kInvalidOperation, 1e19L, "2"},
                      FaultCase{"5 Mod 1 e 2 0", "=", kInvalidOperation, 5, "1e20"},
                      // Division by zero is reported, not shown as if X were the result.
                      FaultCase{"5 / 0", "=", kDivisionByZero, 5, "0"},
                      FaultCase{"5 / 0", "+", kDivisionByZero, 5, "0"},
                      FaultCase{"7 , 6 Div 0 , 4", "=", kDivisionByZero, 7.6L, "0,4"},
                      FaultCase{"7 Mod 0", "=", kDivisionByZero, 7, "0"},
                      FaultCase{"1 e 4 0 0 0 x 1 e 4 0 0 0", "%", kOverflow, 1e4000L, "1e4000"},
                      FaultCase{"1 e 4 9 3 2 / 1 e - 3", "%", kOverflow, 1e4932L, "1e-3"}));

TEST(Faults, OverflowLeavesBothOperandsAndTheMultiplicationPending) {
    const Replay r = Play("1 e 4 0 0 0 x 1 e 4 0 0 0 =");
    EXPECT_EQ(r.state.Operand, 1e4000L);
    EXPECT_EQ(r.state.PendingOp, opMultiply);
    EXPECT_EQ(r.state.DisplayText, Padded("1e4000"));
}

TEST(Faults, HexadecimalRewriteBeforeTheFaultStays) {
    const Replay r = Play("5 / 0 h =");
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.state.DisplayText, Padded("0"));
    const Replay hex = Play("1 LogN $ 1 =");
    EXPECT_TRUE(hex.error);
    EXPECT_EQ(hex.state.DisplayText, Padded("1"));
}

TEST(Faults, EngineGoesOnAfterAFault) {
    Replay r = Play("5 / 0 =");
    ASSERT_TRUE(r.error);
    r.error.reset();
    r.Keys("2 =");
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.Shown(), "2,5");
}

}  // namespace
}  // namespace calc::testing
