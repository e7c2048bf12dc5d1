#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "object_names.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

struct MenuKey {
    const char* label;
    int key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const MenuKey& k, std::ostream* out) {
    *out << k.label;
}

const MenuKey kMenuKeys[] = {
    {"MenuKey", Qt::Key_Menu, Qt::NoModifier},
    {"ShiftF10", Qt::Key_F10, Qt::ShiftModifier},
};

class DisplayMenuKeyTest : public WindowTest, public ::testing::WithParamInterface<MenuKey> {
  protected:
    QMenu* Menu() const { return Find<QMenu>(object_name::kDisplayMenu); }
    void Open() {
        const MenuKey& k = GetParam();
        Type(k.key, k.modifiers);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu()));
    }
};

// The menu opens just below the display, with its first item chosen, as after a right click.
TEST_P(DisplayMenuKeyTest, OpensTheDisplaysMenuBelowTheDisplay) {
    Run({"1", "2", ",", "5"});
    const EngineState before = form->Engine();
    Open();
    const QPoint displayBottomLeft = Display()->mapToGlobal(QPoint(0, Display()->height()));
    EXPECT_EQ(Menu()->geometry().topLeft(), displayBottomLeft);
    ASSERT_NE(Menu()->activeAction(), nullptr);
    EXPECT_EQ(Menu()->activeAction()->objectName(), QLatin1String(object_name::kCopyItem));
    EXPECT_TRUE(SameState(form->Engine(), before)) << "opening the menu ran nothing";
}

TEST_P(DisplayMenuKeyTest, EnterCopiesAndTheFocusStaysWithTheHolder) {
    Run({"1", "2", ",", "5"});
    Open();
    QTest::keyClick(Menu(), Qt::Key_Return);
    EXPECT_FALSE(Menu()->isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12.5"));
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

TEST_P(DisplayMenuKeyTest, DownAndEnterPaste) {
    QGuiApplication::clipboard()->setText(QStringLiteral("3.25"));
    Open();
    QTest::keyClick(Menu(), Qt::Key_Down);
    QTest::keyClick(Menu(), Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringLiteral("3,25"));
}

TEST_P(DisplayMenuKeyTest, EscapeClosesItAndChangesNothing) {
    Run({"7"});
    const EngineState before = form->Engine();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Open();
    QTest::keyClick(Menu(), Qt::Key_Escape);
    EXPECT_FALSE(Menu()->isVisible());
    EXPECT_TRUE(SameState(form->Engine(), before));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, DisplayMenuKeyTest, ::testing::ValuesIn(kMenuKeys),
                         [](const auto& info) { return std::string(info.param.label); });

// Keys near those open no menu.
using KeysNearTheMenuKeysTest = WindowTest;

TEST_F(KeysNearTheMenuKeysTest, OpenNoMenu) {
    for (const MenuKey& k : std::vector<MenuKey>{
             {"F10", Qt::Key_F10, Qt::NoModifier},
             {"CtrlShiftF10", Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier},
             {"AltMenu", Qt::Key_Menu, Qt::AltModifier}}) {
        Type(k.key, k.modifiers);
        EXPECT_FALSE(Find<QMenu>(object_name::kDisplayMenu)->isVisible()) << k.label;
    }
}

// The ^ key where it is a dead key (German, French, Nordic layouts) is X^Y, as the ^ character
// is; the other dead keys do nothing, and the key after a dead key is itself.
struct DeadKeyCase {
    const char* label;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* shown;  // after 2, the key, 3 and Enter
};

void PrintTo(const DeadKeyCase& c, std::ostream* out) {
    *out << c.label;
}

const DeadKeyCase kDeadKeyCases[] = {
    {"Circumflex", Qt::Key_Dead_Circumflex, Qt::NoModifier, "8"},
    {"ShiftCircumflex", Qt::Key_Dead_Circumflex, Qt::ShiftModifier, "8"},
    {"CtrlCircumflex", Qt::Key_Dead_Circumflex, Qt::ControlModifier, "23"},
    {"AltCircumflex", Qt::Key_Dead_Circumflex, Qt::AltModifier, "23"},
    {"Acute", Qt::Key_Dead_Acute, Qt::NoModifier, "23"},
    {"Grave", Qt::Key_Dead_Grave, Qt::NoModifier, "23"},
    {"Diaeresis", Qt::Key_Dead_Diaeresis, Qt::ShiftModifier, "23"},
    {"Tilde", Qt::Key_Dead_Tilde, Qt::NoModifier, "23"},
    {"Caret", Qt::Key_AsciiCircum, Qt::ShiftModifier, "8"},
};

class DeadKeyTest : public WindowTest, public ::testing::WithParamInterface<DeadKeyCase> {
  protected:
    // A dead key types no text: delivered as the platform delivers it.
    static void TypeDeadKey(int key, Qt::KeyboardModifiers modifiers) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        }
    }
};

TEST_P(DeadKeyTest, TypesWhatTheKeyBears) {
    const DeadKeyCase& c = GetParam();
    Type(Qt::Key_2);
    TypeDeadKey(c.key, c.modifiers);
    Type(Qt::Key_3);
    Type(Qt::Key_Return);
    EXPECT_EQ(Shown(), QString::fromLatin1(c.shown));
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, DeadKeyTest, ::testing::ValuesIn(kDeadKeyCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace calc::app::testing
