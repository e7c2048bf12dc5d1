#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "error_box.h"
#include "fault.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

class ErrorBoxTest : public WindowTest {};

TEST_F(ErrorBoxTest, FaultIsReportedAndTheWindowGoesOn) {
    Run({"7", "/", "0"});
    EXPECT_FALSE(form->RunCommand(Command::Equals));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QString::fromStdString(ErrorBoxText(kDivisionByZero)));
    EXPECT_EQ(errors[0], QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(Display()->text().toStdString(), form->Engine().DisplayText)
        << "the display shows what the command left";

    Run({"Clear", "2", "+", "3", "="});
    EXPECT_EQ(Shown(), QStringLiteral("5"));
    EXPECT_EQ(errors.size(), 1);
}

// A fault stops the key's handling: the focus is not handed back after it.
TEST_F(ErrorBoxTest, FaultFromTheKeyboardIsReportedAndTheFocusStays) {
    Run({"0"});
    Find("ButtonA")->setFocus(Qt::MouseFocusReason);
    Type(Qt::Key_L);  // decimal logarithm of zero
    EXPECT_EQ(errors, QStringList{QString::fromStdString(ErrorBoxText(kDivisionByZero))});
    EXPECT_EQ(QApplication::focusWidget(), Find("ButtonA"));
}

TEST(ErrorBox, IsAModalCriticalBoxCaptionedCalculatorWithOk) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(nullptr, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(title, QStringLiteral("Calculator"));
    EXPECT_EQ(text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace calc::app::testing
