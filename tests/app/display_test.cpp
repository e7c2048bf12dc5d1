#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "calc_project.h"
#include "display_area_table.h"
#include "object_names.h"
#include "window_fixture.h"
#include "window_style.h"

namespace calc::app::testing {
namespace {

class WindowLayoutTest : public WindowTest {};

TEST_F(WindowLayoutTest, WindowHasItsCaptionFixedSizeAndOnlyTheCloseBox) {
    EXPECT_EQ(form->objectName(), QLatin1String(object_name::kWindow));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Calculator v. " CALC_VERSION));
    EXPECT_EQ(form->size(), QSize(kClientWidth, kClientHeight));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// The controls of the display area, written out here rather than taken from the table the window
// is built from: parent, place, face (pixels, bold; 0 where the control has a face of its own or
// its parent's) and colours (text, background; none where they are the parent's): red, lime,
// aqua, teal and black.
struct ExpectedControl {
    const char* name;
    const char* parent;
    QRect geometry;
    int pixelSize;
    bool bold;
    std::optional<QColor> text;
    std::optional<QColor> background;
};

const ExpectedControl kExpectedControls[] = {
    {"Panel1", "Form1", {2, 0, 337, 97}, 13, true, QColor(255, 0, 0), {}},
    {"Edit1", "Panel1", {8, 48, 321, 33}, 0, false, QColor(0, 255, 0), QColor(0, 0, 0)},
    {"Edit2", "Panel1", {112, 16, 121, 24}, 13, false, QColor(0, 255, 255), QColor(0, 0, 0)},
    {"Panel3", "Panel1", {24, 8, 65, 33}, 0, false, {}, {}},
    {"RadioButtonDegr", "Panel3", {0, 0, 73, 17}, 11, false, QColor(0, 128, 128), {}},
    {"RadioButtonRad", "Panel3", {0, 16, 73, 17}, 11, false, QColor(0, 128, 128), {}},
    {"Button11", "Panel1", {280, 16, 9, 17}, 0, false, {}, {}},
    {"Edit3", "Panel1", {280, 16, 17, 21}, 11, true, QColor(255, 0, 0), QColor(0, 0, 0)},
};

TEST_F(WindowLayoutTest, DisplayAreaControlsHaveTheirPlacesFacesAndColours) {
    EXPECT_EQ(DisplayAreaControls().size(), std::size(kExpectedControls));
    for (const ExpectedControl& c : kExpectedControls) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.geometry);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.parent));
        if (c.pixelSize != 0) {
            EXPECT_EQ(w->font().pixelSize(), c.pixelSize);
            EXPECT_EQ(w->font().bold(), c.bold);
        }
        if (c.text) {
            EXPECT_EQ(w->palette().color(w->foregroundRole()), *c.text);
        }
        if (c.background) {
            EXPECT_EQ(w->palette().color(QPalette::Base), *c.background);
        }
    }
    // The memory mark covers the focus holder completely.
    const Box holder = DisplayAreaControl(object_name::kFocusHolder).box;
    QWidget* panel1 = Find(object_name::kDisplayArea);
    for (const QPoint corner :
         {QPoint(holder.left, holder.top),
          QPoint(holder.left + holder.width - 1, holder.top + holder.height - 1)}) {
        EXPECT_EQ(panel1->childAt(corner), Find(object_name::kMemoryMark));
    }
    // The display area ends above the keypad, and both lie inside the window.
    const Box area = DisplayAreaControl(object_name::kDisplayArea).box;
    EXPECT_LT(area.top + area.height, kKeypadBox.top);
    EXPECT_LE(kKeypadBox.top + kKeypadBox.height, kClientHeight);
    EXPECT_LE(area.left + area.width, kClientWidth);
}

TEST_F(WindowLayoutTest, FieldsAndRadioButtonsHaveTheirFontsColoursAndHints) {
    auto* edit2 = Find<QLineEdit>(object_name::kStatusField);
    auto* edit3 = Find<QLineEdit>(object_name::kMemoryMark);
    EXPECT_EQ(form->statusField(), edit2);
    EXPECT_EQ(form->memoryMark(), edit3);
    EXPECT_EQ(form->averageKey(), Find("PanelAverage"));
    EXPECT_TRUE(edit2->isReadOnly());
    EXPECT_FALSE(edit3->isReadOnly());
    for (QLineEdit* field : {Display(), edit2, edit3})
        EXPECT_FALSE(field->focusPolicy() & Qt::TabFocus) << "no tab stop";
    for (const char* name : {object_name::kDegrees, object_name::kRadians})
        EXPECT_TRUE(Find<QRadioButton>(name)->toolTip().isEmpty());
    EXPECT_EQ(Find<QRadioButton>(object_name::kDegrees)->text(), QStringLiteral("Degree"));
    EXPECT_EQ(Find<QRadioButton>(object_name::kRadians)->text(), QStringLiteral("Radian"));
    EXPECT_TRUE(edit2->toolTip().isEmpty());
    EXPECT_TRUE(edit3->toolTip().isEmpty());
    EXPECT_EQ(Display()->toolTip(),
              QStringLiteral("Вставить - Ctrl-V, Shift-Ins\nКопировать - Ctrl-C,Ctrl-Ins"));
}

class DisplayTest : public WindowTest {};

TEST_F(DisplayTest, DisplayFontIsFixedPitchAndTwentyOneCharactersFit) {
    QLineEdit* display = Display();
    const QFontInfo used(display->font());
    EXPECT_EQ(used.family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(used.fixedPitch());
    EXPECT_EQ(used.pixelSize(), 25);
    EXPECT_TRUE(used.bold());

    const QFontMetrics metrics(display->font());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('0')),
              metrics.horizontalAdvance(QLatin1Char(' ')));
    const int columns = static_cast<int>(DisplayWidth);
    EXPECT_LE(metrics.horizontalAdvance(QString(columns, QLatin1Char('8'))),
              DisplayAreaControl(object_name::kDisplay).box.width);

    // In the field itself: a full display is shown from its first character to its last.
    Run({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1",
         "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"});
    ASSERT_EQ(display->text().size(), columns);
    display->setCursorPosition(columns);  // where the field scrolls to when the text is too wide
    const int middle = display->height() / 2;
    EXPECT_EQ(display->cursorPositionAt(QPoint(1, middle)), 0);
    EXPECT_EQ(display->cursorPositionAt(QPoint(display->width() - 1, middle)), columns);
}

TEST_F(DisplayTest, DisplayShowsTheEntryInLimeAndTheOperatorsValueInGreen) {
    Run({"1", "2"});
    EXPECT_EQ(Display()->text(), QString(19, QLatin1Char(' ')) + QStringLiteral("12"));
    EXPECT_EQ(Display()->palette().color(QPalette::Text), kLime);
    Run({"+"});
    EXPECT_EQ(Display()->palette().color(QPalette::Text), kGreen);
    Run({"3"});
    EXPECT_EQ(Display()->palette().color(QPalette::Text), kLime);
}

// The display is touched only when its text or colour changes: a mark put on it survives a
// command that leaves both as they were.
TEST_F(DisplayTest, DisplayIsTouchedOnlyWhenItsTextOrColourChanges) {
    Run({"1", "2"});
    Display()->setText(QStringLiteral("mark"));
    QPalette marked = Display()->palette();
    marked.setColor(QPalette::Text, Qt::magenta);
    Display()->setPalette(marked);

    Run({"$"});  // refused: "$" only begins a number
    EXPECT_EQ(Display()->text(), QStringLiteral("mark"));
    EXPECT_EQ(Display()->palette().color(QPalette::Text), QColor(Qt::magenta));

    Run({"3"});
    EXPECT_EQ(Shown(), QStringLiteral("123"));
}

TEST_F(DisplayTest, ClickIntoTheDisplayFocusesItWithoutCaretOrSelection) {
    Run({"1", "2", "3"});
    QLineEdit* display = Display();
    QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(300, 16));
    EXPECT_EQ(QApplication::focusWidget(), display);
    EXPECT_TRUE(display->isReadOnly());

    QTest::mouseDClick(display, Qt::LeftButton, {}, QPoint(300, 16));
    QTest::mousePress(display, Qt::LeftButton, {}, QPoint(310, 16));
    QTest::mouseMove(display, QPoint(200, 16));
    QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(200, 16));
    QTest::keyClick(display, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(display, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(display->hasSelectedText());
    EXPECT_EQ(Shown(), QStringLiteral("123")) << "typing never changes the display";

    // No caret blinks: nothing runs on a timer for the focused display.
    ASSERT_EQ(QApplication::focusWidget(), display);
    auto* dispatcher = QAbstractEventDispatcher::instance();
    EXPECT_TRUE(dispatcher->registeredTimers(display).isEmpty());
    for (QObject* part : display->findChildren<QObject*>()) {
        EXPECT_TRUE(dispatcher->registeredTimers(part).isEmpty())
            << part->metaObject()->className();
    }
}

// Screen readers find the display by its name and read the shown value from it; the focus
// holder, which has the focus nearly always, tells the value as its name.
TEST_F(DisplayTest, AssistiveTechnologyHearsTheShownValue) {
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(Display());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text(QAccessible::Name), QStringLiteral("Display"));
    EXPECT_FALSE(display->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(display->state().readOnly);
    QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(FocusHolder());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->text(QAccessible::Description), QStringLiteral("Calculator"));

    Run({"4", "2"});
    EXPECT_EQ(display->text(QAccessible::Value).trimmed(), QStringLiteral("42"));
    EXPECT_EQ(holder->text(QAccessible::Name), QStringLiteral("42"));
    Run({"+", "1", ","});
    EXPECT_EQ(holder->text(QAccessible::Name), QStringLiteral("1,"));
}

}  // namespace
}  // namespace calc::app::testing
