#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace calc::app::testing {
namespace {

class FocusTest : public WindowTest {
  protected:
    // 12 + 3 waiting for its result.
    void StartSum() { Run({"1", "2", "+", "3"}); }
};

TEST_F(FocusTest, TheHolderHasTheFocusWhenTheWindowOpens) {
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

TEST_F(FocusTest, EnterEvaluatesRightAfterStart) {
    StartSum();
    Type(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("15"));
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

TEST_F(FocusTest, EnterEvaluatesAfterAClickOnADigit) {
    Run({"1", "2", "+"});
    Click("Button7");
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
    Type(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("19"));
}

// A click on "A" leaves the focus on "A"; Enter still evaluates, and only once.
TEST_F(FocusTest, EnterEvaluatesEvenWhileAKeyThatKeepsTheFocusHasIt) {
    Run({"$", "1"});
    Click("ButtonA");
    ASSERT_EQ(QApplication::focusWidget(), Find("ButtonA"));
    Run({"+", "6"});
    Type(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("32")) << "$1A + 6";
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

TEST_F(FocusTest, EnterEvaluatesWhileTheDisplayHasTheFocus) {
    StartSum();
    QTest::mouseClick(Display(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Display());
    Type(Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("15"));
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

// Enter is the window's "=": the control with the focus never sees it.
TEST_F(FocusTest, EnterNeverReachesTheFocusedControl) {
    struct EnterCounter : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
                ++seen;
            }
            return false;
        }
    } counter;
    StartSum();
    QWidget* ok = Find("ButtonOk");
    ok->installEventFilter(&counter);
    ok->setFocus(Qt::TabFocusReason);
    Type(Qt::Key_Return);
    EXPECT_EQ(counter.seen, 0);
    EXPECT_EQ(Shown(), QStringLiteral("15"));
}

TEST_F(FocusTest, SpacePressesTheFocusedButton) {
    StartSum();
    Type(Qt::Key_Space);
    EXPECT_EQ(Shown(), QStringLiteral("15")) << "the holder evaluates";

    Run({"Clear"});
    Click("ButtonA");
    Type(Qt::Key_Space);
    EXPECT_EQ(Shown(), QStringLiteral("AA"));
    EXPECT_EQ(QApplication::focusWidget(), Find("ButtonA"));
}

TEST_F(FocusTest, TabMovesTheFocusAlongTheTabStopsOnly) {
    StartSum();
    const EngineState before = form->Engine();
    QSet<QWidget*> visited;
    for (int i = 0; i < 4; ++i) {
        Type(Qt::Key_Tab);
        visited.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(SameState(form->Engine(), before));
    EXPECT_TRUE(visited.contains(Find("ButtonOk")));
    EXPECT_TRUE(visited.contains(Find("RadioButtonDegr")));
    for (QWidget* w : visited) {
        EXPECT_TRUE(w == Find("ButtonOk") || qobject_cast<QRadioButton*>(w) != nullptr)
            << w->objectName().toStdString() << " is no tab stop";
    }
}

TEST_F(FocusTest, RadioButtonsSwitchTheAngleUnitAndReturnTheFocus) {
    auto* degree = Find<QRadioButton>("RadioButtonDegr");
    auto* radian = Find<QRadioButton>("RadioButtonRad");
    EXPECT_TRUE(degree->isChecked());
    EXPECT_FALSE(radian->isChecked());

    QTest::mouseClick(radian, Qt::LeftButton);
    EXPECT_EQ(form->Engine().RadianMode, 1);
    EXPECT_FALSE(degree->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());

    QTest::mouseClick(degree, Qt::LeftButton);
    EXPECT_EQ(form->Engine().RadianMode, 0);
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

TEST_F(FocusTest, TheHolderTakesTheFocusBackWhenTheWindowIsActivatedAgain) {
    Click("ButtonA");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

}  // namespace
}  // namespace calc::app::testing
