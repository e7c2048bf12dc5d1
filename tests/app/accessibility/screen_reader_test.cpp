#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "window_fixture.h"

namespace calc::app::testing {
namespace {

class ScreenReaderTest : public WindowTest {
  protected:
    QString HolderName() const {
        return QAccessible::queryAccessibleInterface(FocusHolder())->text(QAccessible::Name);
    }
};

// A screen reader follows the focus only inside an active frame; the outermost one around the
// focus holder must be the calculator's window.
TEST_F(ScreenReaderTest, TheWindowIsTheFrameAroundTheFocus) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_TRUE(window->state().active);

    QAccessibleInterface* outermost = QAccessible::queryAccessibleInterface(FocusHolder());
    while (outermost->parent() != nullptr &&
           outermost->parent()->role() != QAccessible::Application)
        outermost = outermost->parent();
    EXPECT_EQ(outermost, window);
}

// After each key the holder is named by the shown number, which a screen reader speaks when the
// name changes; a blank where the display is empty, not the holder's caption.
struct SpokenCase {
    const char* label;
    std::vector<std::string_view> keys;
    std::vector<const char*> names;  // after each key
};

void PrintTo(const SpokenCase& c, std::ostream* out) {
    *out << c.label;
}

const SpokenCase kSpokenCases[] = {
    {"Product", {"7", "x", "8", "="}, {"7", "7", "8", "56"}},
    {"DivisionByZero", {"1", "/", "0", "="}, {"1", "1", "0", "0"}},
    {"EmptiedDisplay", {"5", "Back", "3", "Clear"}, {"5", " ", "3", " "}},
    {"Memory", {"9", "M+", "Clear", "M"}, {"9", "9", " ", "9"}},
    {"Hexadecimal", {"2", "5", "5", "Hex"}, {"2", "25", "255", "000000FFh"}},
};

class SpokenTest : public ScreenReaderTest, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenTest, TheHolderIsNamedByTheShownNumber) {
    const SpokenCase& c = GetParam();
    ASSERT_EQ(c.keys.size(), c.names.size());
    EXPECT_EQ(HolderName(), QStringLiteral(" ")) << "before the first key";
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        form->RunCommand(CommandOf(c.keys[i]));
        EXPECT_EQ(HolderName(), QString::fromLatin1(c.names[i])) << c.keys[i];
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(FocusHolder())->text(QAccessible::Description),
              QStringLiteral("Calculator"));
}

INSTANTIATE_TEST_SUITE_P(Results, SpokenTest, ::testing::ValuesIn(kSpokenCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Typed keys go the same way as the keypad's, and the holder keeps the focus, so that a screen
// reader speaks its new names.
TEST_F(ScreenReaderTest, TypedKeysNameTheHolderToo) {
    Type(Qt::Key_7);
    Type(Qt::Key_Asterisk, Qt::ShiftModifier);
    Type(Qt::Key_8);
    Type(Qt::Key_Return);
    EXPECT_EQ(HolderName(), QStringLiteral("56"));
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

}  // namespace
}  // namespace calc::app::testing
