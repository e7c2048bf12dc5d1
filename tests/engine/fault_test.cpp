// The fault mechanism: checked steps and the error box text.

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

#include "fault.h"

namespace calc {
namespace {

TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersSortingAfterIt) {
    EXPECT_EQ(ErrorBoxText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(ErrorBoxText("Cannot open clipboard"), "Cannot open clipboard.");
    EXPECT_EQ(ErrorBoxText("Done."), "Done.");
    EXPECT_EQ(ErrorBoxText("Why?"), "Why?.");
    EXPECT_EQ(ErrorBoxText("Wait!"), "Wait!");
    EXPECT_EQ(ErrorBoxText("a-"), "a-");
    EXPECT_EQ(ErrorBoxText(""), "");
}

template <typename Step>
std::string FaultOf(Step step) {
    try {
        step();
    } catch (const FloatFault& fault) {
        return fault.what();
    }
    return "none";
}

TEST(CheckedSteps, ReportEachFaultWithItsMessage) {
    const Extended max = std::numeric_limits<Extended>::max();
    const Extended tiny = std::numeric_limits<Extended>::denorm_min();
    EXPECT_EQ(FaultOf([&] { return CheckedAdd(max, max); }), kOverflow);
    EXPECT_EQ(FaultOf([&] { return CheckedSub(-max, max); }), kOverflow);
    EXPECT_EQ(FaultOf([&] { return CheckedMul(max, 2); }), kOverflow);
    EXPECT_EQ(FaultOf([&] { return CheckedDiv(1, tiny); }), kOverflow);
    EXPECT_EQ(FaultOf([] { return CheckedDiv(1, 0); }), kDivisionByZero);
    EXPECT_EQ(FaultOf([] { return CheckedDiv(0, 0); }), kInvalidOperation);
    EXPECT_EQ(FaultOf([] { return CheckedQuotient(0, 0); }), kDivisionByZero);
    EXPECT_EQ(FaultOf([] { return CheckedQuotient(-1, 0); }), kDivisionByZero);
    EXPECT_EQ(FaultOf([] { return CheckedSqrt(-1); }), kInvalidOperation);
    EXPECT_EQ(FaultOf([] { return CheckedLog2(0); }), kDivisionByZero);
    EXPECT_EQ(FaultOf([] { return CheckedLog2(-1); }), kInvalidOperation);
    EXPECT_EQ(FaultOf([] { return CheckedExp2(20000); }), kOverflow);
}

TEST(CheckedSteps, QuietStepsPassAndIgnoreUnderflowAndInexact) {
    const Extended tiny = std::numeric_limits<Extended>::min();
    EXPECT_EQ(FaultOf([&] { return CheckedMul(tiny, tiny); }), "none");
    EXPECT_EQ(FaultOf([] { return CheckedDiv(1, 3); }), "none");
    EXPECT_EQ(FaultOf([] { return CheckedExp2(-20000); }), "none");
    // A flag left over from an earlier step is not blamed on the next one.
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_EQ(CheckedAdd(1, 2), 3);
}

TEST(CheckedSteps, RoundToNearestInExtendedPrecision) {
    // 1 + 2^-64 lies halfway between 1 and its successor: ties go to the even 1.
    EXPECT_EQ(CheckedAdd(1, 0x1p-64L), 1);
    EXPECT_EQ(CheckedAdd(1, 0x1.8p-64L), 1 + 0x1p-63L);
}

}  // namespace
}  // namespace calc
