// The status line's text on a fixed clock and fixed locales, and its rules on plain numbers.
// The locales must be generated on the machine (scripts/install-deps.sh does it); a missing one
// skips its cases with the command that generates it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "average.h"
#include "clock_reading.h"
#include "requirement.h"
#include "status_rules.h"
#include "status_text.h"
#include "time_locale.h"

namespace calc::app {
namespace {

using calc::tests::At;

// Sunday, 14 December 2025, 9:05:07 in the morning.
const std::tm kMorning = At(2025, 12, 14, 9, 5, 7, 0);

struct StatusCase {
    const char* name;
    const char* locale;
    std::tm time;
    std::tm date;
    const char* expected;
    StatusDetail detail = StatusDetail::Full;  // what a field too narrow for the text leaves out
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class StatusTextTest : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusTextTest, JoinsDateAndTimeInTheLocaleFormats) {
    const StatusCase& c = GetParam();
    const TimeLocale locale(c.locale);
    CALC_REQUIRE_LOCALE(locale.Found(), c.locale);
    EXPECT_EQ(StatusText(c.time, c.date, locale.Get(), c.detail), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, StatusTextTest,
    testing::Values(
        // Day.month.year with a 24-hour clock.
        StatusCase{"DayMonthYear", "ru_RU.UTF-8", At(2025, 12, 14, 9, 5, 7),
                   At(2025, 12, 14, 9, 5, 7), " 14.12.2025   09:05:07"},
        StatusCase{"DayMonthYearLateEvening", "ru_RU.UTF-8", At(2025, 1, 2, 23, 59, 58),
                   At(2025, 1, 2, 23, 59, 58), " 02.01.2025   23:59:58"},
        // A 12-hour locale: the AM/PM mark, and 11 characters need no leading zero.
        StatusCase{"TwelveHourMorning", "en_US.UTF-8", At(2025, 12, 14, 9, 5, 7),
                   At(2025, 12, 14, 9, 5, 7), " 12/14/2025   09:05:07 AM"},
        StatusCase{"TwelveHourEvening", "en_US.UTF-8", At(2025, 12, 14, 21, 5, 7),
                   At(2025, 12, 14, 21, 5, 7), " 12/14/2025   09:05:07 PM"},
        // An unpadded hour gives 7 characters, which get the one leading zero; the day padded
        // with a blank is trimmed.
        StatusCase{"ShortTimeGetsLeadingZero", "bg_BG.UTF-8", At(2025, 12, 5, 9, 5, 7),
                   At(2025, 12, 5, 9, 5, 7), " 5.12.2025   09:05:07"},
        StatusCase{"LongTimeAsItIs", "bg_BG.UTF-8", At(2025, 12, 14, 19, 5, 7),
                   At(2025, 12, 14, 19, 5, 7), " 14.12.2025   19:05:07"},
        // The time zone that the locale's time format carries is not shown.
        StatusCase{"TimeZoneDropped", "en_IN.UTF-8", At(2025, 12, 14, 9, 5, 7),
                   At(2025, 12, 14, 9, 5, 7), " 14/12/25   09:05:07 AM"},
        StatusCase{"CLocale", "C", At(2025, 12, 14, 9, 5, 7), At(2025, 12, 14, 9, 5, 7),
                   " 12/14/25   09:05:07"},
        // The date comes from its own reading of the clock, taken after the time.
        StatusCase{"DateReadAfterTime", "ru_RU.UTF-8", At(2025, 12, 31, 23, 59, 59),
                   At(2026, 1, 1, 0, 0, 0), " 01.01.2026   23:59:59"},
        // The compact forms, for a field too narrow for the whole text.
        StatusCase{"FullAsBefore", "ru_RU.UTF-8", kMorning, kMorning, " 14.12.2025   09:05:07",
                   StatusDetail::Full},
        StatusCase{"NoSeconds", "ru_RU.UTF-8", kMorning, kMorning, " 14.12.2025   09:05",
                   StatusDetail::NoSeconds},
        StatusCase{"NoSecondsTwelveHour", "en_US.UTF-8", kMorning, kMorning,
                   " 12/14/2025   09:05 AM", StatusDetail::NoSeconds},
        StatusCase{"NoSecondsJapanese", "ja_JP.UTF-8", kMorning, kMorning,
                   " 2025\u5E7412\u670814\u65E5   09\u664205\u5206", StatusDetail::NoSeconds},
        StatusCase{"NoSecondsKorean", "ko_KR.UTF-8", kMorning, kMorning,
                   " 2025\uB144 12\uC6D4 14\uC77C   09\uC2DC 05\uBD84", StatusDetail::NoSeconds},
        // %k pads the hour with a blank: trimmed, the short time gets its leading zero.
        StatusCase{"NoWeekdayArabic", "ar_SA.UTF-8", kMorning, kMorning,
                   " 14 \u062F\u064A\u0633\u0645\u0628\u0631 2025   09:05",
                   StatusDetail::NoSecondsNoWeekday},
        StatusCase{"NoWeekdayWithoutWeekdayInTheDate", "ru_RU.UTF-8", kMorning, kMorning,
                   " 14.12.2025   09:05", StatusDetail::NoSecondsNoWeekday},
        StatusCase{"TimeOnly", "en_US.UTF-8", kMorning, kMorning, " 09:05 AM",
                   StatusDetail::TimeOnly},
        StatusCase{"TimeOnlyC", "C", kMorning, kMorning, " 09:05", StatusDetail::TimeOnly}),
    [](const testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST(TimeLocaleTest, UnknownLocaleFallsBackToC) {
    const TimeLocale missing("xx_XX.UTF-8");
    EXPECT_FALSE(missing.Found());
    EXPECT_EQ(StatusText(At(2025, 12, 14, 9, 5, 7), At(2025, 12, 14, 9, 5, 7), missing.Get()),
              " 12/14/25   09:05:07");
}

TEST(LeadingZeroTest, OnlyTextsShorterThanEightCharactersGetOneZero) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"9:05:07", "09:05:07"},
        {"09:05:07", "09:05:07"},
        {"9:05:07 AM", "9:05:07 AM"},
        {"9:5:7", "09:5:7"},
        {"", "0"},
        // Characters are counted, not bytes: 8 Cyrillic-marked characters take 11 bytes...
        {"9ч05м07с", "9ч05м07с"},
        // ...and 6 characters in 8 bytes are still short.
        {"9ч05м7", "09ч05м7"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(WithLeadingZero(text), expected) << "time text \"" << text << "\"";
    }
}

TEST(StatusFieldWidthTest, NarrowsToTheMeasureLess42WhenTheMeasureExceedsTheField) {
    struct Case {
        int current, measured, expected;
    };
    const Case cases[] = {
        {121, 150, 108},                   // the first tick
        {108, 150, 108},                   // later ticks: settled
        {121, 121, 121},                   // not greater: unchanged
        {121, 100, 121}, {121, 160, 118},  // the measure grew
        {150, 160, 118},  // compared with the measure itself, so the field may shrink
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusFieldWidth(c.current, c.measured), c.expected)
            << "width " << c.current << ", measured " << c.measured;
    }
}

TEST(MemoryMarkTest, ShowsForEveryValueThatIsNotExactlyZero) {
    using Limits = std::numeric_limits<Extended>;
    EXPECT_FALSE(ShowsMemoryMark(0.0L));
    EXPECT_FALSE(ShowsMemoryMark(-0.0L));
    EXPECT_FALSE(ShowsMemoryMark(Limits::quiet_NaN()));
    EXPECT_FALSE(ShowsMemoryMark(-Limits::quiet_NaN()));
    EXPECT_TRUE(ShowsMemoryMark(Limits::denorm_min()));
    EXPECT_TRUE(ShowsMemoryMark(-Limits::denorm_min()));
    // Far below the range of a double: only the full 80-bit compare sees it.
    EXPECT_TRUE(ShowsMemoryMark(0x1p-16000L));
    EXPECT_TRUE(ShowsMemoryMark(-3.5L));
    EXPECT_TRUE(ShowsMemoryMark(Limits::infinity()));
}

// The engine's blink step and the key's colour after it, tick by tick.
TEST(AverageBlinkTest, AlternatesRedAndFaceWhileCollectingAndLeavesTheKeyAloneWhenOff) {
    EngineState state;
    state.AverageState = 1;
    const AverageKeyColour expected[] = {AverageKeyColour::Red, AverageKeyColour::ButtonFace,
                                         AverageKeyColour::Red, AverageKeyColour::ButtonFace};
    for (int tick = 0; tick < 4; ++tick) {
        StepAverageBlink(state);
        EXPECT_EQ(AverageKeyColourAfterBlink(state.AverageState), expected[tick])
            << "tick " << tick;
    }
    state.AverageState = 0;
    StepAverageBlink(state);
    EXPECT_EQ(AverageKeyColourAfterBlink(state.AverageState), AverageKeyColour::Unchanged);
    EXPECT_EQ(state.AverageState, 0);
}

}  // namespace
}  // namespace calc::app
