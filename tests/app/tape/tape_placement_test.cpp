#include <gtest/gtest.h>

#include "tape_placement.h"

namespace calc::app {
namespace {

struct Placement {
    const char* label;
    QRect calculator;
    QPoint expected;
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << p.label;
}

// A tape frame 300 wide on a screen whose available area is 1000 x 700, 30 pixels below its top.
const QSize kTape(300, 520);
const QRect kAvailable(0, 30, 1000, 700);

const Placement kPlacements[] = {
    {"RoomOnTheRight", QRect(100, 50, 345, 520), QPoint(445, 50)},
    {"JustRoomOnTheRight", QRect(355, 50, 345, 520), QPoint(700, 50)},
    {"NoRoomOnTheRight", QRect(356, 50, 345, 520), QPoint(56, 50)},
    {"AgainstTheRightEdge", QRect(655, 40, 345, 520), QPoint(355, 40)},
    {"NoRoomOnEitherSide", QRect(200, 50, 600, 520), QPoint(700, 50)},
};

class TapePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(TapePlacement, BesideTheCalculatorTopToTop) {
    EXPECT_EQ(TapePosition(GetParam().calculator, kTape, kAvailable), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TapePlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace calc::app
