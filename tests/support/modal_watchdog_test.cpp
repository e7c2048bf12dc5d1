// The watchdog on modal windows, with a short patience of its own beside the one every Qt test
// has: it fails a test whose box stays open, counted from when the box was shown.
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "modal_watchdog.h"

namespace calc::tests {
namespace {

constexpr int kPatienceMs = 300;

class ModalWatchdogTest : public ::testing::Test {
  protected:
    void SetUp() override { watchdog_.OnTestStart(Info()); }
    void TearDown() override { watchdog_.OnTestEnd(Info()); }

  private:
    static const ::testing::TestInfo& Info() {
        return *::testing::UnitTest::GetInstance()->current_test_info();
    }
    ModalWatchdog watchdog_{kPatienceMs};
};

void ShowBox(const char* text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Late"), QString::fromLatin1(text));
    box.exec();
}

TEST_F(ModalWatchdogTest, FailsABoxLeftOpenWheneverItWasShown) {
    // Longer than the patience before the box: the count starts when the box is shown.
    QTest::qWait(2 * kPatienceMs);
    EXPECT_NONFATAL_FAILURE(ShowBox("left open"),
                            "still open 300 ms after it was shown: \"Late\" saying \"left open\"");
}

TEST_F(ModalWatchdogTest, LeavesABoxAnsweredInTimeAlone) {
    QTest::qWait(2 * kPatienceMs);
    QTimer::singleShot(kPatienceMs / 3, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    ShowBox("answered");
    QTest::qWait(2 * kPatienceMs);
}

}  // namespace
}  // namespace calc::tests
