// The status line on a stand-in window: what each tick of Timer1 writes, and that a tick which
// changes nothing touches no control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <ctime>
#include <deque>
#include <limits>
#include <map>

#include "clock_reading.h"
#include "display_area_table.h"
#include "engine_state.h"
#include "line_edit_fit.h"
#include "object_names.h"
#include "requirement.h"
#include "status_line.h"
#include "status_text.h"
#include "text_ink.h"
#include "time_locale.h"

namespace calc::app {
namespace {

using calc::app::testing::ShowsWholeText;

// The readings of one day, 14 December 2025.
std::tm At(int hour, int minute, int second) {
    return calc::tests::At(2025, 12, 14, hour, minute, second);
}

// DejaVu Sans has the proportions the width rule was made for.
QFont PixelFont(int pixels, bool bold, const QString& family = QStringLiteral("DejaVu Sans")) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Counts the paint events of the controls it watches.
class PaintCounter : public QObject {
  public:
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    int Paints() const { return paints_; }
    void Reset() { paints_ = 0; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

  private:
    int paints_ = 0;
};

class StatusLineTest : public ::testing::Test {
  protected:
    static constexpr const char* kLocale = "ru_RU.UTF-8";

    void SetUp() override {
        CALC_REQUIRE_LOCALE(TimeLocale(kLocale).Found(), kLocale);
        window_.setFont(PixelFont(16, true));
        window_.setFixedSize(kClientWidth, kClientHeight);
        statusField_ = new QLineEdit(&window_);
        statusField_->setFrame(
            false);  // as the window's own field, which draws its edge over its margins
        statusField_->setFont(PixelFont(13, false));
        statusField_->setGeometry(ToRect(DisplayAreaControl(object_name::kStatusField).box));
        memoryMark_ = new QLineEdit(&window_);
        memoryMark_->setGeometry(ToRect(DisplayAreaControl(object_name::kMemoryMark).box));
        panelAverage_ = new QWidget(&window_);
        panelAverage_->setGeometry(280, 176, 49, 25);
        face_ = panelAverage_->palette().color(QPalette::Window);
        sentinel_ = new QWidget(&window_);
        sentinel_->setGeometry(0, kClientHeight - 2, 2, 2);
        sentinelPaints_.Watch(sentinel_);
        RestartStatusLine();
    }

    // A status line that starts from the fields' present fonts and places.
    void RestartStatusLine() {
        delete status_;
        status_ = new StatusLine(
            {&window_, statusField_, memoryMark_, panelAverage_}, state_,
            [this] { return NextReading(); }, kLocale);
    }

    std::tm NextReading() {
        if (readings_.empty()) return At(9, 5, 7);
        const std::tm next = readings_.front();
        readings_.pop_front();
        return next;
    }

    // The paints the counter has seen once the window's backing store has been flushed: the
    // window paints all its changed parts together, so when a change of a control of its own has
    // been painted, so has every repaint that was due, however Qt deferred it.
    int PaintsOnceFlushed(const PaintCounter& counter) {
        sentinelPaints_.Reset();
        sentinel_->update();
        EXPECT_TRUE(QTest::qWaitFor([this] { return sentinelPaints_.Paints() > 0; }, 5000))
            << "the window was never repainted";
        return counter.Paints();
    }

    QColor AverageKeyColour() const { return panelAverage_->palette().color(QPalette::Window); }

    QWidget window_;
    QLineEdit* statusField_ = nullptr;
    QLineEdit* memoryMark_ = nullptr;
    QWidget* panelAverage_ = nullptr;
    QWidget* sentinel_ = nullptr;  // changed by the test alone, to see a flush
    PaintCounter sentinelPaints_;
    QColor face_;
    EngineState state_;
    std::deque<std::tm> readings_;
    StatusLine* status_ = nullptr;
};

TEST_F(StatusLineTest, Timer1TicksEveryHalfSecondFromCreation) {
    const QTimer& timer = status_->TickTimer();
    EXPECT_EQ(timer.objectName(), object_name::kTick);
    EXPECT_EQ(timer.interval(), 500);
    EXPECT_TRUE(timer.isActive());
    EXPECT_FALSE(timer.isSingleShot());
    EXPECT_TRUE(statusField_->text().isEmpty()) << "the field is empty until the first tick";
}

TEST_F(StatusLineTest, TickShowsDateThenTimeReadTimeFirst) {
    readings_ = {At(9, 5, 7), At(9, 5, 8)};
    status_->Tick();
    EXPECT_EQ(statusField_->text(), QStringLiteral(" 14.12.2025   09:05:07"));
}

TEST_F(StatusLineTest, FieldWidthFollowsTheTextMeasuredInTheWindowFont) {
    status_->Tick();
    const QString text = statusField_->text();
    const int inWindowFont = QFontMetrics(window_.font()).horizontalAdvance(text);
    ASSERT_GT(inWindowFont, 121) << "the window's font must make the text wider than the field";
    ASSERT_NE(inWindowFont, QFontMetrics(statusField_->font()).horizontalAdvance(text));
    EXPECT_EQ(statusField_->width(), inWindowFont - 42);
    status_->Tick();
    EXPECT_EQ(statusField_->width(), inWindowFont - 42) << "the width settles at the first tick";
}

TEST_F(StatusLineTest, NarrowWindowFontLeavesTheFieldWidth) {
    window_.setFont(PixelFont(6, false));
    statusField_->setFont(PixelFont(6, false));
    RestartStatusLine();
    status_->Tick();
    EXPECT_EQ(statusField_->width(), 121);
}

// Liberation Sans is narrower in the window's bold face than DejaVu Sans, but not in the field's
// regular one: the rule alone would cut the text's first characters off.
TEST_F(StatusLineTest, FieldWidenedWhereTheRuleWouldCutTheText) {
    const QString liberation = QStringLiteral("Liberation Sans");
    window_.setFont(PixelFont(16, true, liberation));
    statusField_->setFont(PixelFont(13, false, liberation));
    status_ = new StatusLine(
        {&window_, statusField_, memoryMark_, panelAverage_}, state_,
        [this] { return NextReading(); }, kLocale);
    status_->Tick();
    const QString text = statusField_->text();
    ASSERT_EQ(text, QStringLiteral(" 14.12.2025   09:05:07"));
    const int rule = QFontMetrics(window_.font()).horizontalAdvance(text) - 42;
    const int needed = LineEditWidthFor(
        *statusField_, QFontMetricsF(statusField_->font()).horizontalAdvance(text));
    ASSERT_LT(rule, needed) << "Liberation Sans no longer shows the case";
    EXPECT_EQ(statusField_->width(), needed);
    EXPECT_EQ(statusField_->font().pixelSize(), 13);
    EXPECT_TRUE(ShowsWholeText(statusField_->grab().toImage(), *statusField_));
}

TEST_F(StatusLineTest, FieldNeverReachesUnderTheMemoryMark) {
    window_.setFont(PixelFont(40, true));  // a rule width far past the memory mark
    status_->Tick();
    EXPECT_LE(statusField_->geometry().right(), memoryMark_->x() - 1);
    EXPECT_EQ(statusField_->x(), 112) << "the field keeps its place";
    EXPECT_EQ(statusField_->font().pixelSize(), 13)
        << "the text still fits in the field's own font";
    EXPECT_TRUE(ShowsWholeText(statusField_->grab().toImage(), *statusField_));
}

TEST_F(StatusLineTest, FieldStaysInsideItsParent) {
    window_.setFont(PixelFont(40, true));
    memoryMark_->move(400, 16);  // the mark out of reach: the parent's edge is the limit
    status_->Tick();
    EXPECT_LE(statusField_->geometry().right(), window_.contentsRect().right());
}

// With the memory mark moved close, the text no longer fits in 13 pixels: a smaller font first,
// then without the seconds, at last the time alone.
TEST_F(StatusLineTest, TooLittleRoomShowsACompactForm) {
    window_.show();
    const struct {
        int markLeft;
        const char* text;
        bool smaller;
    } cases[] = {
        {112 + 150, " 14.12.2025   09:05:07", true},
        {112 + 120, " 14.12.2025   09:05", true},
        {112 + 100, " 09:05", false},
        {112 + 150, " 14.12.2025   09:05:07", true},  // and back
    };
    for (const auto& c : cases) {
        statusField_->setFont(PixelFont(13, false));
        memoryMark_->move(c.markLeft, 16);
        RestartStatusLine();
        status_->Tick();
        EXPECT_EQ(statusField_->text().toStdString(), c.text) << "mark at " << c.markLeft;
        const int size = statusField_->font().pixelSize();
        EXPECT_EQ(size < 13, c.smaller) << "mark at " << c.markLeft << ": " << size << " px";
        EXPECT_GE(size, kStatusMinimumPixelSize);
        EXPECT_LE(statusField_->geometry().right(), c.markLeft - 1);
        QApplication::processEvents();
        EXPECT_TRUE(ShowsWholeText(statusField_->grab().toImage(), *statusField_))
            << "mark at " << c.markLeft;
    }
}

// The text of the morning needs a smaller font than that of the evening: the smaller one stays
// for the rest of the day, so the font does not change under the reader's eyes, and the next day
// starts afresh.
TEST_F(StatusLineTest, CompactFormStaysForTheDay) {
    const TimeLocale us("en_US.UTF-8");
    CALC_REQUIRE_LOCALE(us.Found(), "en_US.UTF-8");
    const auto needed = [&](const std::tm& when) {
        const QString text = QString::fromStdString(StatusText(when, when, us.Get()));
        return LineEditWidthFor(*statusField_,
                                QFontMetricsF(statusField_->font()).horizontalAdvance(text));
    };
    std::tm nextDay = At(21, 5, 7);
    ++nextDay.tm_mday;
    const int morning = needed(At(9, 5, 7));
    const int evening = needed(At(21, 5, 7));
    CALC_REQUIRE(morning > evening, "a face in which \"AM\" is wider than \"PM\"");
    memoryMark_->move(112 + evening + 2, 16);  // the evening's text just fits in 13 pixels
    delete status_;
    status_ = new StatusLine(
        {&window_, statusField_, memoryMark_, panelAverage_}, state_,
        [this] { return NextReading(); }, "en_US.UTF-8");

    readings_ = {At(9, 5, 7), At(9, 5, 7)};
    status_->Tick();
    const int morningSize = statusField_->font().pixelSize();
    EXPECT_LT(morningSize, 13);
    readings_ = {At(21, 5, 7), At(21, 5, 7)};
    status_->Tick();
    EXPECT_EQ(statusField_->text().toStdString(), " 12/14/2025   09:05:07 PM");
    EXPECT_EQ(statusField_->font().pixelSize(), morningSize) << "the same day";
    readings_ = {nextDay, nextDay};
    status_->Tick();
    EXPECT_EQ(statusField_->text().toStdString(), " 12/15/2025   09:05:07 PM");
    EXPECT_EQ(statusField_->font().pixelSize(), 13) << "the next day";
}

// Without the seconds the text changes once a minute, and so does the field.
TEST_F(StatusLineTest, HiddenSecondsChangeNothingOnTheScreen) {
    window_.show();
    memoryMark_->move(112 + 120, 16);
    RestartStatusLine();
    status_->Tick();
    ASSERT_EQ(statusField_->text().toStdString(), " 14.12.2025   09:05");
    PaintCounter counter;
    counter.Watch(statusField_);
    PaintsOnceFlushed(counter);
    counter.Reset();
    readings_ = {At(9, 5, 8), At(9, 5, 8), At(9, 5, 59), At(9, 5, 59)};
    status_->Tick();
    status_->Tick();
    EXPECT_EQ(PaintsOnceFlushed(counter), 0) << "only the hidden seconds changed";
    readings_ = {At(9, 6, 0), At(9, 6, 0)};
    status_->Tick();
    EXPECT_EQ(statusField_->text().toStdString(), " 14.12.2025   09:06");
}

TEST_F(StatusLineTest, MemoryMarkFollowsTheRegisterOnEachTick) {
    using Limits = std::numeric_limits<Extended>;
    const std::pair<Extended, const char*> cases[] = {
        {Limits::denorm_min(), "M"}, {0.0L, ""}, {-2.5L, "M"}, {-0.0L, ""}, {0x1p-16000L, "M"},
        {Limits::quiet_NaN(), ""},
    };
    for (const auto& [memory, mark] : cases) {
        state_.MemoryValue = memory;
        status_->Tick();
        EXPECT_EQ(memoryMark_->text(), QString::fromLatin1(mark))
            << "memory " << static_cast<double>(memory);
    }
}

TEST_F(StatusLineTest, AverageKeyBlinksWhileCollecting) {
    state_.AverageState = 1;
    status_->Tick();
    EXPECT_EQ(AverageKeyColour(), QColor(255, 0, 0));
    EXPECT_EQ(state_.AverageState, 2);
    status_->Tick();
    EXPECT_EQ(AverageKeyColour(), face_);
    EXPECT_EQ(state_.AverageState, 1);
    status_->Tick();
    EXPECT_EQ(AverageKeyColour(), QColor(255, 0, 0));
    EXPECT_EQ(state_.AverageState, 2);
}

TEST_F(StatusLineTest, EndedAverageModeGetsTheFaceAtOnceAndIsLeftAlone) {
    state_.AverageState = 1;
    status_->Tick();
    ASSERT_EQ(AverageKeyColour(), QColor(255, 0, 0));
    state_.AverageState = 0;  // Avr pressed again
    status_->SyncAverageKey();
    EXPECT_EQ(AverageKeyColour(), face_);
    status_->Tick();
    EXPECT_EQ(AverageKeyColour(), face_);
    EXPECT_EQ(state_.AverageState, 0);
}

TEST_F(StatusLineTest, TickThatChangesNothingPaintsNothing) {
    window_.show();
    PaintCounter counter;
    counter.Watch(statusField_);
    counter.Watch(memoryMark_);
    counter.Watch(panelAverage_);
    PaintsOnceFlushed(counter);

    state_.MemoryValue = 1;
    counter.Reset();
    status_->Tick();
    ASSERT_GT(PaintsOnceFlushed(counter), 0) << "a tick that changes the texts repaints them";

    counter.Reset();
    status_->Tick();
    EXPECT_EQ(PaintsOnceFlushed(counter), 0) << "the same texts again: nothing to repaint";
}

}  // namespace
}  // namespace calc::app
