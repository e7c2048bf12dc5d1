// The function keys and the angle unit.

#include <gtest/gtest.h>

#include <cmath>

#include "replay.h"

namespace calc::testing {
namespace {

struct FunctionCase {
    const char* keys;
    const char* shown;  // the display without its padding
};

void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class Functions : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(Functions, ShowTheValue) {
    const Replay r = Play(GetParam().keys);
    EXPECT_FALSE(r.error) << GetParam().keys << ": " << *r.error;
    EXPECT_EQ(r.Shown(), GetParam().shown) << GetParam().keys;
    EXPECT_EQ(r.state.ResultShown, 1) << GetParam().keys;
    EXPECT_EQ(r.state.PendingOp, opNone) << GetParam().keys;
    EXPECT_EQ(r.state.Colour, DisplayColour::Lime) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Functions,
    ::testing::Values(FunctionCase{"9 Sqrt", "3"}, FunctionCase{"2 Sqrt", "1,4142135623730951"},
                      FunctionCase{"1 2 X^2", "144"}, FunctionCase{"4 1/X", "0,25"},
                      FunctionCase{"8 Log", "3"}, FunctionCase{"1 0 0 0 Lg", "3"},
                      FunctionCase{"Euler Ln", "0,99999999999999991"}, FunctionCase{"1 Ln", "0"},
                      // Degrees, with pi slightly larger than the true pi.
                      FunctionCase{"3 0 Sin", "0,5"}, FunctionCase{"6 0 Cos", "0,5"},
                      FunctionCase{"4 5 Tan", "1"}, FunctionCase{"4 5 Ctg", "1"},
                      FunctionCase{"1 8 0 Sin", "-5,01655761266833e-20"},
                      FunctionCase{"9 0 Tan", "-3,986797629811710e19"},
                      FunctionCase{"1 ArcTan", "45"}, FunctionCase{"0 ArcCtg", "90"},
                      FunctionCase{"- 1 ArcCtg", "135"}, FunctionCase{"0 , 5 ArcSin", "30"},
                      FunctionCase{"0 , 5 ArcCos", "60"},
                      // An argument of magnitude one gives the quarter turn.
                      FunctionCase{"1 ArcSin", "90"}, FunctionCase{"- 1 ArcSin", "-90"},
                      FunctionCase{"1 ArcCos", "0"}, FunctionCase{"- 1 ArcCos", "180"},
                      FunctionCase{"Radian 1 ArcSin", "1,5707963267948966"},
                      FunctionCase{"Radian - 1 ArcCos", "3,1415926535897932"},
                      FunctionCase{"Radian pi Cos", "-1"},
                      FunctionCase{"Radian 1 ArcTan", "0,78539816339744831"},
                      // Huge arguments get their true sine and cosine.
                      FunctionCase{"Radian 1 e 1 9 Sin", "-0,92706316604865039"},
                      FunctionCase{"Radian 1 e 1 9 Cos", "-0,37490516955071783"},
                      // A function drops the pending operation and its first operand.
                      FunctionCase{"2 + 9 Sqrt =", "3"}));

TEST(Functions, AngleUnitStartsInDegreesAndSurvivesClear) {
    Replay r;
    EXPECT_EQ(r.state.RadianMode, 0);
    r.Keys("Radian Clear");
    EXPECT_EQ(r.state.RadianMode, 1);
    r.Keys("Degree Degree");
    EXPECT_EQ(r.state.RadianMode, 0);
}

TEST(Functions, SineUsesTheConvertedAngle) {
    const Replay degrees = Play("1 8 0 Sin");
    const Replay radians = Play("Radian 3 , 1 4 1 5 9 2 6 5 3 5 8 9 7 9 3 2 4 Sin");
    EXPECT_LT(degrees.state.Accumulator, 0);
    EXPECT_GT(degrees.state.Accumulator, -1e-19L);
    EXPECT_NE(radians.state.Accumulator, 0);
}

struct FunctionFaultCase {
    const char* keys;  // the entry
    const char* key;   // the function that faults
    const char* message;
    Extended entry;  // the number the entry stands for
};

void PrintTo(const FunctionFaultCase& c, std::ostream* os) {
    *os << '"' << c.keys << " " << c.key << '"';
}

class FunctionFaults : public ::testing::TestWithParam<FunctionFaultCase> {};

// The number read stays in X and on show; flags and colour stay as they were.
TEST_P(FunctionFaults, ReportAndKeepTheEntry) {
    const FunctionFaultCase& c = GetParam();
    Replay r = Play(c.keys);
    const EngineState before = r.state;
    r.Key(c.key);
    ASSERT_TRUE(r.error) << c.keys << " " << c.key;
    EXPECT_EQ(*r.error, std::string(c.message) + ".");
    EXPECT_EQ(r.state.DisplayText, before.DisplayText);
    EXPECT_LE(std::fabs(r.state.Accumulator - c.entry), std::fabs(c.entry) * 1e-15L)
        << "X holds " << static_cast<double>(r.state.Accumulator);
    EXPECT_EQ(r.state.ResultShown, before.ResultShown);
    EXPECT_EQ(r.state.PendingOp, before.PendingOp);
    EXPECT_EQ(r.state.Colour, before.Colour);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FunctionFaults,
    ::testing::Values(FunctionFaultCase{"- 4", "Sqrt", kInvalidOperation, -4},
                      FunctionFaultCase{"1 e 2 4 6 7", "X^2", kOverflow, 1e2467L},
                      FunctionFaultCase{"1 e - 4 9 3 5", "1/X", kOverflow, 1e-4935L},
                      FunctionFaultCase{"1 e 4 9 3 2", "Sin", kOverflow, 1e4932L},
                      FunctionFaultCase{"1 e 4 9 3 2", "Tan", kOverflow, 1e4932L},
                      FunctionFaultCase{"0", "1/X", kDivisionByZero, 0},
                      FunctionFaultCase{"0", "Ln", kDivisionByZero, 0},
                      FunctionFaultCase{"0", "Lg", kDivisionByZero, 0},
                      FunctionFaultCase{"0", "Log", kDivisionByZero, 0},
                      FunctionFaultCase{"- 2", "Ln", kInvalidOperation, -2},
                      FunctionFaultCase{"- 2", "Lg", kInvalidOperation, -2},
                      FunctionFaultCase{"- 2", "Log", kInvalidOperation, -2},
                      FunctionFaultCase{"0", "Ctg", kDivisionByZero, 0},
                      FunctionFaultCase{"Radian 0", "Ctg", kDivisionByZero, 0},
                      FunctionFaultCase{"1 , 5", "ArcSin", kInvalidOperation, 1.5L},
                      FunctionFaultCase{"- 1 , 5", "ArcCos", kInvalidOperation, -1.5L},
                      FunctionFaultCase{"1 e 3 0 0 0", "ArcSin", kInvalidOperation, 1e3000L},
                      FunctionFaultCase{"7 + 0", "1/X", kDivisionByZero, 0}));

TEST(FunctionFaults, UnreadableEntryShowsZeroAndEndsTheCommand) {
    Replay r = Play("7 + , ,");
    r.Keys("Sqrt");
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.state.DisplayText, "0");
    EXPECT_EQ(r.state.ResultShown, 0);
    EXPECT_EQ(r.state.PendingOp, opAdd);
}

}  // namespace
}  // namespace calc::testing
