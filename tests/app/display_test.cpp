#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "calc_project.h"
#include "object_names.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

class WindowLayoutTest : public WindowTest {};

TEST_F(WindowLayoutTest, WindowHasItsCaptionFixedSizeAndOnlyTheCloseBox) {
    EXPECT_EQ(form->objectName(), QLatin1String(object_name::kWindow));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Calculator v. " CALC_VERSION));
    EXPECT_EQ(form->size(), QSize(341, 493));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(WindowLayoutTest, DisplayAreaControlsSitWhereTheyBelong) {
    const struct {
        const char* name;
        const char* parent;
        QRect geometry;
    } controls[] = {
        {object_name::kDisplayArea, object_name::kWindow, {2, 0, 337, 97}},
        {object_name::kDisplay, object_name::kDisplayArea, {8, 48, 321, 33}},
        {object_name::kStatusField, object_name::kDisplayArea, {112, 16, 121, 24}},
        {object_name::kAngleUnits, object_name::kDisplayArea, {24, 8, 65, 33}},
        {object_name::kDegrees, object_name::kAngleUnits, {0, 0, 73, 17}},
        {object_name::kRadians, object_name::kAngleUnits, {0, 16, 73, 17}},
        {object_name::kFocusHolder, object_name::kDisplayArea, {280, 16, 9, 17}},
        {object_name::kMemoryMark, object_name::kDisplayArea, {280, 16, 17, 21}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.geometry);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.parent));
    }
    // The memory mark covers the focus holder completely.
    QWidget* panel1 = Find(object_name::kDisplayArea);
    for (const QPoint corner : {QPoint(280, 16), QPoint(288, 32)}) {
        EXPECT_EQ(panel1->childAt(corner), Find(object_name::kMemoryMark));
    }
}

TEST_F(WindowLayoutTest, FieldsAndRadioButtonsHaveTheirFontsColoursAndHints) {
    auto* edit2 = Find<QLineEdit>(object_name::kStatusField);
    auto* edit3 = Find<QLineEdit>(object_name::kMemoryMark);
    EXPECT_EQ(form->statusField(), edit2);
    EXPECT_EQ(form->memoryMark(), edit3);
    EXPECT_EQ(form->averageKey(), Find("PanelAverage"));
    EXPECT_TRUE(edit2->isReadOnly());
    EXPECT_FALSE(edit3->isReadOnly());
    EXPECT_EQ(edit2->palette().color(QPalette::Text), QColor(0, 255, 255));
    EXPECT_EQ(edit3->palette().color(QPalette::Text), QColor(255, 0, 0));
    for (QLineEdit* field : {Display(), edit2, edit3}) {
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_FALSE(field->focusPolicy() & Qt::TabFocus) << "no tab stop";
    }
    EXPECT_EQ(edit2->font().pixelSize(), 13);
    EXPECT_FALSE(edit2->font().bold());
    EXPECT_EQ(edit3->font().pixelSize(), 11);
    EXPECT_TRUE(edit3->font().bold());
    for (const char* name : {object_name::kDegrees, object_name::kRadians}) {
        auto* radio = Find<QRadioButton>(name);
        EXPECT_EQ(radio->font().pixelSize(), 11);
        EXPECT_EQ(radio->palette().color(QPalette::WindowText), QColor(0, 128, 128));
        EXPECT_TRUE(radio->toolTip().isEmpty());
    }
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
    EXPECT_LE(metrics.horizontalAdvance(QString(21, QLatin1Char('8'))), 321);

    // In the field itself: a full display is shown from its first character to its last.
    Run({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1",
         "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"});
    ASSERT_EQ(display->text().size(), 21);
    display->setCursorPosition(21);  // where the field scrolls to when the text is too wide
    const int middle = display->height() / 2;
    EXPECT_EQ(display->cursorPositionAt(QPoint(1, middle)), 0);
    EXPECT_EQ(display->cursorPositionAt(QPoint(display->width() - 1, middle)), 21);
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
