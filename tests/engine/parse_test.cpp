// Reading the display back into numbers: the number syntax, integers and hexadecimal entries.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "extended_near.h"
#include "replay.h"

namespace calc::testing {
namespace {

struct ParseCase {
    const char* text;
    std::optional<Extended> value;  // nullopt: the text is no number
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class NumberSyntax : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberSyntax, ReadsOrRejects) {
    const auto parsed = ParseExtended(GetParam().text);
    ASSERT_EQ(parsed.has_value(), GetParam().value.has_value()) << '"' << GetParam().text << '"';
    if (parsed) {
        EXPECT_EQ(*parsed, *GetParam().value) << '"' << GetParam().text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberSyntax,
    ::testing::Values(
        ParseCase{"   12", 12}, ParseCase{"12   ", 12}, ParseCase{"+7", 7}, ParseCase{"-7", -7},
        ParseCase{"1,5", 1.5L}, ParseCase{",5", 0.5L}, ParseCase{"5,", 5}, ParseCase{",", 0},
        ParseCase{"1e5", 100000}, ParseCase{"1E5", 100000}, ParseCase{"1,5e", 1.5L},
        ParseCase{"1,5e-", 1.5L}, ParseCase{"25e-2", 0.25L}, ParseCase{"1e+3", 1000},
        ParseCase{"1e0000000003", 1000}, ParseCase{"1e4932", 1e4932L}, ParseCase{"1e-4999", 0},
        ParseCase{"0,1", 0.1L}, ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt},
        ParseCase{"-", std::nullopt}, ParseCase{"+", std::nullopt}, ParseCase{"1,,5", std::nullopt},
        ParseCase{"--1", std::nullopt}, ParseCase{"- 1", std::nullopt},
        ParseCase{"1.5", std::nullopt}, ParseCase{"$1", std::nullopt},
        ParseCase{"1h", std::nullopt}, ParseCase{"1A", std::nullopt}, ParseCase{"e5", std::nullopt},
        ParseCase{"1e5e", std::nullopt}, ParseCase{"2e4932", std::nullopt},
        // The digit that brings the exponent to 500 is the last one read.
        ParseCase{"1e5000", std::nullopt}, ParseCase{"1e-5000", std::nullopt},
        ParseCase{"1e\n", std::nullopt}));

TEST(NumberSyntax, MinusCommaIsNegativeZeroAndTinyValuesBecomeDenormals) {
    const auto minusZero = ParseExtended("-,");
    ASSERT_TRUE(minusZero);
    EXPECT_EQ(*minusZero, 0);
    EXPECT_TRUE(std::signbit(*minusZero));
    const auto tiny = ParseExtended("1e-4940");
    ASSERT_TRUE(tiny);
    EXPECT_EQ(std::fpclassify(*tiny), FP_SUBNORMAL);
}

TEST(NumberSyntax, LongMantissasStayWithinExtendedPrecision) {
    const auto value = ParseExtended("0,333333333333333333333333333333");
    ASSERT_TRUE(value);
    EXPECT_TRUE(ExtendedNear(*value, 1.0L / 3, 1e-19L));
}

struct IntegerCase {
    const char* text;
    std::int32_t value;
    bool whole;  // the whole text was read
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Integers : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(Integers, ReadWithValueAndErrorPosition) {
    const IntegerReading r = ParseInteger(GetParam().text);
    EXPECT_EQ(r.value, GetParam().value) << GetParam().text;
    EXPECT_EQ(r.errorIndex == 0, GetParam().whole) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Integers,
    ::testing::Values(IntegerCase{"255", 255, true}, IntegerCase{"  -12", -12, true},
                      IntegerCase{"+0012", 12, true}, IntegerCase{"2147483647", 2147483647, true},
                      IntegerCase{"-2147483648", INT32_MIN, true}, IntegerCase{"$1F", 31, true},
                      IntegerCase{"$1f", 31, true}, IntegerCase{"x1F", 31, true},
                      IntegerCase{"0x1F", 31, true}, IntegerCase{"$FFFFFFFF", -1, true},
                      IntegerCase{"$80000000", INT32_MIN, true}, IntegerCase{"-$10", -16, true},
                      IntegerCase{"$000000001", 1, true},
                      // Errors keep the value of the digits read before the offending character.
                      IntegerCase{"", 0, false}, IntegerCase{"-", 0, false},
                      IntegerCase{"$", 0, false}, IntegerCase{"12 ", 12, false},
                      IntegerCase{"1,5", 1, false}, IntegerCase{"$123456789", 305419896, false},
                      IntegerCase{"21474836470", 2147483647, false}, IntegerCase{"$1G", 1, false},
                      IntegerCase{"$-1F", 0, false}));

TEST(Integers, ErrorPositionIsTheOffendingCharacter) {
    EXPECT_EQ(ParseInteger("12a4").errorIndex, 3u);
    EXPECT_EQ(ParseInteger("").errorIndex, 1u);
    EXPECT_NE(ParseInteger("2147483648").errorIndex, 0u);
    EXPECT_NE(ParseInteger("-2147483649").errorIndex, 0u);
}

struct EntryReadCase {
    const char* keys;   // an entry, then + to read it
    Extended value;     // read into the accumulator
    const char* shown;  // the display after the read, unpadded
};

void PrintTo(const EntryReadCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class HexadecimalEntries : public ::testing::TestWithParam<EntryReadCase> {};

TEST_P(HexadecimalEntries, AreRewrittenAsDecimal) {
    const Replay r = Play(GetParam().keys);
    EXPECT_EQ(r.state.Accumulator, GetParam().value) << GetParam().keys;
    EXPECT_EQ(r.state.DisplayText, Padded(GetParam().shown)) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HexadecimalEntries,
    ::testing::Values(EntryReadCase{"$ 1 F +", 31, "31"}, EntryReadCase{"1 F h +", 31, "31"},
                      EntryReadCase{"1 F +", 31, "31"}, EntryReadCase{"clip:1f Ins", 31, "31"},
                      EntryReadCase{"1 e 5 +", 100000, "100000"},
                      EntryReadCase{"1 E 5 +", 485, "485"}, EntryReadCase{"1 2 A +", 298, "298"},
                      EntryReadCase{"1 2 h +", 18, "18"}, EntryReadCase{"$ +", 0, "0"},
                      EntryReadCase{"$ 1 2 3 4 5 6 7 8 9 +", 305419896, "305419896"},
                      EntryReadCase{"F F F F F F F F h +", -1, "-1"},
                      EntryReadCase{"8 0 0 0 0 0 0 0 h +", INT32_MIN, "-2147483648"},
                      EntryReadCase{"- 1 F +", 0, "0"}, EntryReadCase{"1 , 5 h +", 1, "1"},
                      EntryReadCase{"1 e 5 h +", 485, "485"}));

TEST(ReadEntry, FailureShowsUnpaddedZeroAndChangesNothingElse) {
    for (const char* keys : {"5 Back +", "- +", ", , +", "1 , 5 e 1 A ="}) {
        Replay r = Play(keys);
        EXPECT_EQ(r.state.DisplayText, "0") << keys;
        EXPECT_EQ(r.state.PendingOp, opNone) << keys;
        EXPECT_EQ(r.state.OperatorPressed, 0) << keys;
    }
    Replay r = Play("7 + 2 , , =");
    EXPECT_EQ(r.state.DisplayText, "0");
    EXPECT_EQ(r.state.PendingOp, opAdd);
    EXPECT_EQ(r.state.Operand, 0);
    EXPECT_EQ(r.state.ResultShown, 0);
}

}  // namespace
}  // namespace calc::testing
