#include <QFontMetrics>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>

#include "status_line.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

class StatusFitTest : public WindowTest, public ::testing::WithParamInterface<const char*> {};

// The field's width follows the status text measured in the window's larger font; in the
// field's own font the whole text must then be visible, not scrolled.
TEST_P(StatusFitTest, StatusTextFitsItsField) {
    const char* localeName = GetParam();
    if (locale_t probe = newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr))) {
        freelocale(probe);
    } else {
        GTEST_SKIP() << localeName << " is not installed (scripts/install-deps.sh makes it)";
    }
    const auto clock = [] {
        std::tm t{};
        t.tm_year = 2025 - 1900;
        t.tm_mon = 11;
        t.tm_mday = 14;
        t.tm_hour = 9;
        t.tm_min = 5;
        t.tm_sec = 7;
        return t;
    };
    QLineEdit* edit2 = form->statusField();
    StatusLine status({form.get(), edit2, form->memoryMark(), form->averageKey()}, form->Engine(),
                      clock, localeName);
    status.Timer1Timer();
    ASSERT_FALSE(edit2->text().isEmpty());
    // The field has no frame of its own; a line edit keeps two pixels of margin on each side.
    const int available = edit2->width() - 4;
    EXPECT_LE(QFontMetrics(edit2->font()).horizontalAdvance(edit2->text()), available)
        << edit2->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, StatusFitTest,
                         ::testing::Values("C.UTF-8", "ru_RU.UTF-8", "en_US.UTF-8"));

}  // namespace
}  // namespace calc::app::testing
