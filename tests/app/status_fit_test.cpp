// The date and time in the calculator's own window, in locales of every kind of date, time and
// script, on a fixed clock: the whole text in its field, the field before the memory mark and
// inside its panel, the font no smaller than the legible minimum. The fonts are whatever
// fontconfig offers the test (see CMakeLists.txt): the locales written in Latin script are shown
// with every font set, the others with the fonts installed.
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "calc_test_locales.h"
#include "display_area_table.h"
#include "line_edit_fit.h"
#include "object_names.h"
#include "requirement.h"
#include "status_fit.h"
#include "status_line.h"
#include "text_ink.h"
#include "time_locale.h"
#include "window_fixture.h"
#include "window_style.h"

namespace calc::app::testing {
namespace {

struct LocaleCase {
    const char* locale;
    QFontDatabase::WritingSystem script;  // what the status text needs glyphs for
    int hour;
    int minute;
    int second;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale << " " << c.hour << ":" << c.minute << ":" << c.second;
}

// Wednesday, 16 December 2026: the longest weekday in Arabic and Burmese, a two-digit month.
std::tm Wednesday(int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 16;
    t.tm_wday = 3;
    t.tm_yday = 349;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

class StatusLocaleTest : public WindowTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(StatusLocaleTest, WholeTextInAFieldBeforeTheMemoryMark) {
    const LocaleCase& c = GetParam();
    CALC_REQUIRE_LOCALE(TimeLocale(c.locale).Found(), c.locale);
    CALC_REQUIRE(QFontDatabase::writingSystems().contains(c.script),
                 "no offered font has the script of " << c.locale);

    auto* edit2 = Find<QLineEdit>(object_name::kStatusField);
    auto* edit3 = Find<QLineEdit>(object_name::kMemoryMark);
    QWidget* panel1 = Find(object_name::kDisplayArea);
    // The field as the window creates it, whatever the window's own clock did to it meanwhile.
    const ControlDefinition& field = DisplayAreaControl(object_name::kStatusField);
    edit2->setFont(SansFont(field.pixelSize, field.bold));
    edit2->setFixedWidth(field.box.width);
    edit2->clear();
    const std::tm now = Wednesday(c.hour, c.minute, c.second);
    StatusLine status(
        {form.get(), edit2, edit3, Find("PanelAverage")}, form->Engine(), [now] { return now; },
        c.locale);
    status.Tick();

    const QString text = edit2->text();
    ASSERT_FALSE(text.isEmpty());
    const qreal advance = QFontMetricsF(edit2->font()).horizontalAdvance(text);
    EXPECT_LE(LineEditWidthFor(*edit2, advance), edit2->width()) << "the measured text fits";
    EXPECT_EQ(edit2->pos(), QPoint(field.box.left, field.box.top)) << "the field keeps its place";
    EXPECT_LT(edit2->geometry().right(), edit3->x()) << "the field ends before the memory mark";
    EXPECT_LE(edit2->geometry().right(), panel1->contentsRect().right()) << "inside the panel";
    EXPECT_GE(edit2->font().pixelSize(), kStatusMinimumPixelSize);
    EXPECT_TRUE(ShowsWholeText(edit2->grab().toImage(), *edit2)) << text.toStdString();
    EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight) << "the window stays left-to-right";

    // What each locale shows, for the record.
    std::printf("[ status   ] %-12s \"%s\" %d px, field %d px%s\n", c.locale, qPrintable(text),
                edit2->font().pixelSize(), edit2->width(),
                text.isRightToLeft() ? ", right-to-left" : "");
}

constexpr auto kLatin = QFontDatabase::Latin;

// Morning and evening: the AM and PM marks differ in length, and so do the hours of some digits.
std::vector<LocaleCase> Cases(bool latin) {
    // The C locale, and those of tests/locales.txt that the status line is fitted in.
    const std::pair<const char*, QFontDatabase::WritingSystem> locales[] = {
        {"C", kLatin},
        CALC_STATUS_FIT_LOCALES,
    };
    std::vector<LocaleCase> cases;
    for (const auto& [locale, script] : locales) {
        if ((script == kLatin) != latin) continue;
        cases.push_back({locale, script, 9, 5, 7});
        cases.push_back({locale, script, 23, 58, 59});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<LocaleCase>& info) {
    std::string name = info.param.locale;
    name = name.substr(0, name.find('.'));
    return name + (info.param.hour < 12 ? "_morning" : "_evening");
}

INSTANTIATE_TEST_SUITE_P(LatinScript, StatusLocaleTest, ::testing::ValuesIn(Cases(true)), CaseName);
INSTANTIATE_TEST_SUITE_P(OtherScripts, StatusLocaleTest, ::testing::ValuesIn(Cases(false)),
                         CaseName);

}  // namespace
}  // namespace calc::app::testing
