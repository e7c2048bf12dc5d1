// Turning extended values into the 21-column display text.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, GivesTheDisplayText) {
    EXPECT_EQ(FormatValue(GetParam().value), GetParam().shown);
}

const Extended kThird = 1.0L / 3;

INSTANTIATE_TEST_SUITE_P(
    Values, Formatting,
    ::testing::Values(
        FormatCase{15, "                   15"}, FormatCase{kThird, "  0,33333333333333333"},
        FormatCase{2.0L / 3, "  0,66666666666666667"}, FormatCase{-kThird, " -0,33333333333333333"},
        FormatCase{12345678.9L, "           12345678,9"},
        FormatCase{0.0001L, "               0,0001"}, FormatCase{0.00001L, "                 1e-5"},
        FormatCase{1e-7L, "                 1e-7"}, FormatCase{1e16L, "    10000000000000000"},
        FormatCase{99999999999999999.0L, "    99999999999999999"},
        // Rounding to 17 digits makes 18: the value moves to scientific notation.
        FormatCase{99999999999999999.5L, "                 1e17"},
        FormatCase{0x1p64L, "1,8446744073709552e19"}, FormatCase{0x1p70L, "1,1805916207174113e21"},
        FormatCase{123456789012345678901.0L, "1,2345678901234568e20"},
        // Longer texts lose the last digits of the mantissa, cut and not rounded.
        FormatCase{-123456789012345678901.0L, "-1,234567890123456e20"},
        FormatCase{1.0L / 3000, "0,0003333333333333333"},
        FormatCase{-0.001234567890123456789L, "-0,001234567890123456"},
        FormatCase{kThird * 1e-100L, "3,33333333333333e-101"},
        FormatCase{0.0L, "                    0"}, FormatCase{-0.0L, "                    0"},
        // Denormals show as zero; the largest value and the extremes keep their exponent.
        FormatCase{std::numeric_limits<Extended>::denorm_min(), "                    0"},
        FormatCase{std::numeric_limits<Extended>::max(), "1,18973149535723e4932"},
        FormatCase{std::numeric_limits<Extended>::infinity(), "                  INF"},
        FormatCase{-std::numeric_limits<Extended>::infinity(), "                 -INF"},
        FormatCase{std::numeric_limits<Extended>::quiet_NaN(), "                  NAN"}));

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
