#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "extended.h"

namespace calc::testing {

// Whether ACTUAL lies within TOLERANCE of EXPECTED, compared in extended precision. GoogleTest's
// EXPECT_NEAR converts both to double, which cannot tell apart the values a 64-bit significand
// holds: a number read in double precision would pass it.
inline ::testing::AssertionResult ExtendedNear(Extended actual, Extended expected,
                                               Extended tolerance) {
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    char text[128];
    std::snprintf(text, sizeof text, "%.21Lg differs from %.21Lg by more than %Lg", actual,
                  expected, tolerance);
    return ::testing::AssertionFailure() << text;
}

}  // namespace calc::testing
