#pragma once

#include <gtest/gtest.h>

namespace calc::tests {

// True where the test command has installed every locale, font and tool the tests use
// (CALC_TEST_REQUIRE_ALL): there a missing one is a fault of the installation.
bool EverythingRequired();

}  // namespace calc::tests

// For a test that needs something of the machine (a locale, a font, a notification area): where
// the test command has installed everything, its absence fails the test; in a contributor's own
// partial environment the test is skipped, saying what is missing. REASON may be a chain of
// streamed values: CALC_REQUIRE(found, "locale " << name << " is not generated").
#define CALC_REQUIRE(condition, reason)                                \
    do {                                                               \
        if (!(condition)) {                                            \
            if (::calc::tests::EverythingRequired()) FAIL() << reason; \
            GTEST_SKIP() << reason;                                    \
        }                                                              \
    } while (false)

// A locale the tests use: the test command generates every one (scripts/install-deps.sh).
#define CALC_REQUIRE_LOCALE(found, name) \
    CALC_REQUIRE(found, "locale " << name << " is not generated (scripts/install-deps.sh makes it)")
