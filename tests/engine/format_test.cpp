// Turning extended values into the 21-column display text.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "replay.h"

namespace calc::testing {
namespace {

struct FormatCase {
    Extended value;
    const char* shown;  // the text of the display, padding included
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.shown << '"';
}

const Extended kThird = 1.0L / 3;

const FormatCase kFormatCases[] = {
    {15, "                   15"},
    {kThird, "  0,33333333333333333"},
    {2.0L / 3, "  0,66666666666666667"},
    {-kThird, " -0,33333333333333333"},
    {12345678.9L, "           12345678,9"},
    {0.0001L, "               0,0001"},
    {0.00001L, "                 1e-5"},
    {1e-7L, "                 1e-7"},
    {1e16L, "    10000000000000000"},
    {99999999999999999.0L, "    99999999999999999"},
    // Rounding to 17 digits makes 18: the value moves to scientific notation.
    {99999999999999999.5L, "                 1e17"},
    {0x1p64L, "1,8446744073709552e19"},
    {0x1p70L, "1,1805916207174113e21"},
    {123456789012345678901.0L, "1,2345678901234568e20"},
    // Longer texts lose the last digits of the mantissa, cut and not rounded.
    {-123456789012345678901.0L, "-1,234567890123456e20"},
    {1.0L / 3000, "0,0003333333333333333"},
    {-0.001234567890123456789L, "-0,001234567890123456"},
    {kThird * 1e-100L, "3,33333333333333e-101"},
    {0.0L, "                    0"},
    {-0.0L, "                    0"},
    // Denormals show as zero; the largest value and the extremes keep their exponent.
    {std::numeric_limits<Extended>::denorm_min(), "                    0"},
    {std::numeric_limits<Extended>::max(), "1,18973149535723e4932"},
    {std::numeric_limits<Extended>::infinity(), "                  INF"},
    {-std::numeric_limits<Extended>::infinity(), "                 -INF"},
    {std::numeric_limits<Extended>::quiet_NaN(), "                  NAN"},
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, GivesTheDisplayText) {
    EXPECT_EQ(FormatValue(GetParam().value), GetParam().shown);
}

// A shown value copied to the clipboard and pasted back shows the same display, and the register
// the paste fills holds exactly the value of the shown text.
::testing::AssertionResult CopyThenPasteKeepsTheDisplay(Extended value) {
    Replay r;
    r.state.DisplayText = FormatValue(value);
    const std::string shown = r.state.DisplayText;
    const std::optional<Extended> read = ParseExtended(shown);
    if (!read) return ::testing::AssertionFailure() << "\"" << shown << "\" does not read";
    r.Keys("Copy Clear Ins");
    if (r.state.DisplayText != shown) {
        return ::testing::AssertionFailure()
               << "\"" << shown << "\" copied as \"" << r.clipboard.Text() << "\" pastes as \""
               << r.state.DisplayText << '"';
    }
    if (r.state.Accumulator != *read) {
        return ::testing::AssertionFailure() << "\"" << shown << "\" reads back as another value";
    }
    return ::testing::AssertionSuccess();
}

INSTANTIATE_TEST_SUITE_P(Values, Formatting, ::testing::ValuesIn(kFormatCases));

// Every value of the table that a register can hold: a step that would make a register infinite
// or NaN faults before it stores the value.
TEST(CopyPaste, FiniteValuesOfTheFormattingTableShowTheSameDisplayAfterCopyThenPaste) {
    for (const FormatCase& c : kFormatCases) {
        if (std::isfinite(c.value)) {
            EXPECT_TRUE(CopyThenPasteKeepsTheDisplay(c.value));
        }
    }
}

// Finite extended values of every size: random bit patterns (normals and denormals of the whole
// exponent range) and random values of the sizes that show without an exponent.
TEST(CopyPaste, RandomFiniteValuesShowTheSameDisplayAfterCopyThenPaste) {
    std::mt19937_64 random(20240610);
    for (int i = 0; i < 4000; ++i) {
        Extended value;
        if (i % 2 == 0) {
            const std::uint64_t significand = random();
            const auto exponent = static_cast<int>(random() % 0x7FFF);  // never all ones
            const bool negative = random() & 1;
            unsigned char bytes[sizeof(Extended)] = {};
            // A normal number has its leading bit set; a denormal (exponent 0) has it clear.
            const std::uint64_t bits =
                exponent == 0 ? significand & ~(1ull << 63) : significand | (1ull << 63);
            std::memcpy(bytes, &bits, 8);
            bytes[8] = static_cast<unsigned char>(exponent & 0xFF);
            bytes[9] = static_cast<unsigned char>((exponent >> 8) | (negative ? 0x80 : 0));
            std::memcpy(&value, bytes, 10);
        } else {
            const auto mantissa = static_cast<Extended>(random()) / 0x1p64L;
            value = ldexpl(mantissa, static_cast<int>(random() % 130) - 70);
            if (random() & 1) value = -value;
        }
        ASSERT_TRUE(std::isfinite(value));
        EXPECT_TRUE(CopyThenPasteKeepsTheDisplay(value)) << "value number " << i;
    }
}

TEST(Formatting, ConstantKeysShowTheirTexts) {
    EXPECT_EQ(Play("pi").state.DisplayText, "   3,1415926535897932");
    EXPECT_EQ(Play("Euler").state.DisplayText, "    2,718281828459045");
}

TEST(Formatting, ConstantKeysFollowTheEntryRules) {
    // A digit after pi is appended to its text: the keys set no flag.
    EXPECT_EQ(Play("pi 5").state.DisplayText, "  3,14159265358979325");
    Replay r = Play("2 + pi =");
    EXPECT_EQ(r.state.Operand, 3.1415926535897932L);
    r = Play("2 + 3 = pi");
    EXPECT_EQ(r.state.PendingOp, opNone);
    EXPECT_EQ(r.Shown(), "3,1415926535897932");
    EXPECT_EQ(r.state.Colour, DisplayColour::Lime);
}

}  // namespace
}  // namespace calc::testing
