// The compact forms of the status text for a field too narrow for it: the patterns without
// seconds or weekday, and the order in which the forms are tried, on made-up widths. The texts
// they give on a fixed clock are rows of the status text's table (status_text_test.cpp).
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "clock_reading.h"
#include "requirement.h"
#include "status_fit.h"
#include "status_text.h"
#include "time_locale.h"

namespace calc::app {
namespace {

using calc::tests::At;

TEST(WithoutSecondsTest, TakesTheSecondsWithTheirSeparatorOrUnit) {
    const TimeLocale c("C");
    const std::pair<const char*, const char*> cases[] = {
        {"%H:%M:%S", "%H:%M"},
        {"%T", "%H:%M"},
        {"%I:%M:%S %p", "%I:%M %p"},
        {"%r", "%I:%M %p"},  // C's 12-hour pattern, written out
        {"%X", "%H:%M"},
        {"%H.%M.%S", "%H.%M"},
        {"%-H:%M:%S", "%-H:%M"},
        {"%OH:%OM:%OS", "%OH:%OM"},
        {"%OI:%OM:%OS %p", "%OI:%OM %p"},
        {"%l:%M:%S\u1361%p", "%l:%M\u1361%p"},  // am_ET: Ethiopic wordspace before the mark
        // A unit after the seconds goes with them; one blank stays between the neighbours.
        {"%H\u6642%M\u5206%S\u79D2", "%H\u6642%M\u5206"},     // 時 分 秒
        {"%H\uC2DC %M\uBD84 %S\uCD08", "%H\uC2DC %M\uBD84"},  // 시 분 초
        {"%H\uC2DC %M\uBD84 %S\uCD08 %p", "%H\uC2DC %M\uBD84 %p"},
        {"%Hh%Mm%Ss", "%Hh%Mm"},
        {"%M%S", "%M"},
        // Nothing to take.
        {"%H:%M", "%H:%M"},
        {"", ""},
        {"100%%", "100%%"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(WithoutSeconds(pattern, c.Get()), expected) << "pattern \"" << pattern << "\"";
    }
}

TEST(WithoutSecondsTest, WritesOutTheLocalesOwnTwelveHourPattern) {
    const TimeLocale us("en_US.UTF-8");
    CALC_REQUIRE_LOCALE(us.Found(), "en_US.UTF-8");
    EXPECT_EQ(WithoutSeconds("%r", us.Get()), "%I:%M %p");
}

TEST(WithoutWeekdayTest, TakesTheWeekdayWithTheSeparatorThatJoinedIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"%A %e %B %Y", "%e %B %Y"},            // ar_SA
        {"%A, %d %B, %Y", "%d %B, %Y"},         // en_PH
        {"%OC%Oy %b %Od %A", "%OC%Oy %b %Od"},  // my_MM: the weekday last
        {"%a %d %b %Y", "%d %b %Y"},           {"%d.%m.%Y", "%d.%m.%Y"}, {"%A", ""},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(WithoutWeekday(pattern), expected) << "pattern \"" << pattern << "\"";
    }
}

// Made-up widths: each character is as wide as the pixel size.
int WidthOf(const std::string& text, int pixelSize) {
    return static_cast<int>(text.size()) * pixelSize;
}

std::string TextIn(StatusDetail detail) {
    switch (detail) {
        case StatusDetail::Full:
            return "0123456789";  // 10 characters
        case StatusDetail::NoSeconds:
            return "01234567";
        case StatusDetail::NoSecondsNoWeekday:
            return "01234567";  // no weekday in this date: the same text
        case StatusDetail::TimeOnly:
            return "0123";
    }
    return {};
}

TEST(ChooseStatusFormTest, SmallerFontFirstThenWithoutSecondsThenTheTimeAlone) {
    struct Case {
        int room;
        StatusForm form;
    };
    const Case cases[] = {
        {130, {StatusDetail::Full, 13}},  // fits as it is
        {129, {StatusDetail::Full, 12}},  // a little too wide: a pixel smaller
        {110, {StatusDetail::Full, 11}},
        // The full text stops at 11 pixels; without seconds it starts again at 13.
        {109, {StatusDetail::NoSeconds, 13}},
        {80, {StatusDetail::NoSeconds, 10}},  // down to the minimum
        {79, {StatusDetail::TimeOnly, 13}},   // without weekday is the same text: skipped
        {40, {StatusDetail::TimeOnly, 10}},
    };
    for (const Case& c : cases) {
        const StatusChoice choice = ChooseStatusForm(c.room, 13, TextIn, WidthOf);
        EXPECT_TRUE(choice.form == c.form)
            << "room " << c.room << ": detail " << static_cast<int>(choice.form.detail) << " at "
            << choice.form.pixelSize << " px";
        EXPECT_TRUE(choice.fits) << "room " << c.room;
        EXPECT_EQ(choice.text, TextIn(choice.form.detail));
        EXPECT_EQ(choice.neededWidth, WidthOf(choice.text, choice.form.pixelSize));
        EXPECT_LE(choice.neededWidth, c.room);
        EXPECT_GE(choice.form.pixelSize, kStatusMinimumPixelSize);
    }
}

TEST(ChooseStatusFormTest, NothingFitsGivesTheMostCompactForm) {
    const StatusChoice choice = ChooseStatusForm(39, 13, TextIn, WidthOf);
    EXPECT_FALSE(choice.fits);
    EXPECT_TRUE((choice.form == StatusForm{StatusDetail::TimeOnly, kStatusMinimumPixelSize}));
    EXPECT_EQ(choice.neededWidth, 40);
}

TEST(ChooseStatusFormTest, MeasuresOnlyUntilAFormFitsAndNoTextTwice) {
    std::vector<std::pair<std::string, int>> measured;
    const auto measure = [&](const std::string& text, int pixelSize) {
        measured.emplace_back(text, pixelSize);
        return WidthOf(text, pixelSize);
    };
    ChooseStatusForm(130, 13, TextIn, measure);
    EXPECT_EQ(measured.size(), 1u) << "a text that fits is measured once";

    measured.clear();
    ChooseStatusForm(40, 13, TextIn, measure);
    // Full at 13, 12, 11; without seconds at 13 to 10; the time alone at 13 to 10.
    EXPECT_EQ(measured.size(), 3u + 4u + 4u);
}

// A form taken earlier in the day is where the next choice starts: a narrower text later does
// not bring a larger font or the seconds back.
TEST(ChooseStatusFormTest, StartsFromTheFormTakenBefore) {
    struct Case {
        int room;
        StatusForm from, expected;
    };
    const Case cases[] = {
        {130, {StatusDetail::Full, 12}, {StatusDetail::Full, 12}},
        {130, {StatusDetail::NoSeconds, 11}, {StatusDetail::NoSeconds, 11}},
        {80, {StatusDetail::NoSeconds, 13}, {StatusDetail::NoSeconds, 10}},  // narrower still
        {79, {StatusDetail::NoSeconds, 12}, {StatusDetail::TimeOnly, 13}},   // the next detail
        {130, {StatusDetail::TimeOnly, 10}, {StatusDetail::TimeOnly, 10}},
        {130, {}, {StatusDetail::Full, 13}},  // a new day
    };
    for (const Case& c : cases) {
        int measures = 0;
        const auto measure = [&](const std::string& text, int pixelSize) {
            ++measures;
            return WidthOf(text, pixelSize);
        };
        const StatusChoice choice = ChooseStatusForm(c.room, 13, TextIn, measure, c.from);
        EXPECT_TRUE(choice.form == c.expected)
            << "room " << c.room << " from detail " << static_cast<int>(c.from.detail) << " at "
            << c.from.pixelSize << " px: detail " << static_cast<int>(choice.form.detail) << " at "
            << choice.form.pixelSize << " px";
        if (c.expected == c.from) {
            EXPECT_EQ(measures, 1) << "the same form again: one measure";
        }
    }
}

TEST(ChooseStatusFormTest, AFieldFontSmallerThanTheMinimumIsKept) {
    const StatusChoice choice = ChooseStatusForm(1000, 8, TextIn, WidthOf);
    EXPECT_TRUE((choice.form == StatusForm{StatusDetail::Full, 8}));
}

TEST(StatusFieldWidthInRoomTest, RuleWidenedToTheTextAndCutAtTheRoom) {
    struct Case {
        int rule, needed, room, expected;
    };
    const Case cases[] = {
        {161, 155, 166, 161},  // the rule leaves room enough: it holds
        {102, 122, 166, 122},  // narrower faces: the rule would cut the text
        {232, 161, 166, 166},  // the rule would reach under the memory mark
        {121, 200, 166, 166},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusFieldWidthInRoom(c.rule, c.needed, c.room), c.expected)
            << "rule " << c.rule << ", needed " << c.needed << ", room " << c.room;
    }
}

}  // namespace
}  // namespace calc::app
