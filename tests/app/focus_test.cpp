#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "object_names.h"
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
    EXPECT_TRUE(visited.contains(Find(object_name::kDegrees)));
    for (QWidget* w : visited) {
        EXPECT_TRUE(w == Find("ButtonOk") || qobject_cast<QRadioButton*>(w) != nullptr)
            << w->objectName().toStdString() << " is no tab stop";
    }
}

TEST_F(FocusTest, RadioButtonsSwitchTheAngleUnitAndReturnTheFocus) {
    auto* degree = Find<QRadioButton>(object_name::kDegrees);
    auto* radian = Find<QRadioButton>(object_name::kRadians);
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

// Enter means "=" wherever the focus is: on the holder, after a click on a digit (which gives the
// focus back), on a key that keeps it, on the display. It evaluates once, and the holder takes
// the focus back.
struct EnterCase {
    const char* label;
    std::vector<std::string_view> before;  // commands run before the click
    const char* clicked;                   // the control clicked, or nullptr
    const char* focused;                   // the control that has the focus when Enter comes
    std::vector<std::string_view> after;   // commands run after the click
    const char* shown;
};

void PrintTo(const EnterCase& c, std::ostream* out) {
    *out << c.label;
}

const EnterCase kEnterCases[] = {
    {"RightAfterStart", {"1", "2", "+", "3"}, nullptr, object_name::kFocusHolder, {}, "15"},
    {"AfterAClickOnADigit", {"1", "2", "+"}, "Button7", object_name::kFocusHolder, {}, "19"},
    {"WhileAKeyThatKeepsTheFocusHasIt", {"$", "1"}, "ButtonA", "ButtonA", {"+", "6"}, "32"},
    {"WhileTheDisplayHasTheFocus",
     {"1", "2", "+", "3"},
     object_name::kDisplay,
     object_name::kDisplay,
     {},
     "15"},
};

class EnterTest : public WindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, EvaluatesAndGivesTheFocusToTheHolder) {
    const EnterCase& c = GetParam();
    for (const std::string_view token : c.before)
        ASSERT_TRUE(form->RunCommand(CommandOf(token))) << token;
    if (c.clicked != nullptr) QTest::mouseClick(Find(c.clicked), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Find(c.focused));
    for (const std::string_view token : c.after)
        ASSERT_TRUE(form->RunCommand(CommandOf(token))) << token;
    Type(Qt::Key_Return);
    EXPECT_EQ(Shown(), QString::fromLatin1(c.shown));
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

INSTANTIATE_TEST_SUITE_P(Focus, EnterTest, ::testing::ValuesIn(kEnterCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace calc::app::testing
