#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "answer_box.h"
#include "error_box.h"
#include "fault.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

using calc::tests::WhenBoxOpens;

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

// The window's box is kept and shown at every fault, and Qt destroys its native window at every
// close. However often it has been shown, a focus change inside it reaches the application once.
TEST_F(ErrorBoxTest, TheKeptBoxReportsEachFocusChangeInItOnce) {
    form->SetErrorReporter(ShowErrorBox);
    std::vector<qsizetype> reports;
    for (int showing = 0; showing < 4; ++showing) {
        WhenBoxOpens([&](QMessageBox& box) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&box] { return QGuiApplication::focusWindow() == box.windowHandle(); }));
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            QSignalSpy focusReports(qApp, &QGuiApplication::focusObjectChanged);
            ok->clearFocus();
            ok->setFocus();
            reports.push_back(focusReports.count());
        });
        Run({"Clear", "0"});
        EXPECT_FALSE(form->RunCommand(Command::DecimalLog));  // the logarithm of zero
    }
    EXPECT_EQ(reports, std::vector<qsizetype>(4, 2)) << "the focus left the button and came back";
}

TEST(ErrorBox, IsAModalCriticalBoxCaptionedCalculatorWithOk) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    WhenBoxOpens([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        modal = box.isModal();
    });
    ShowErrorBox(nullptr, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(title, QStringLiteral("Calculator"));
    EXPECT_EQ(text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_TRUE(modal);
}

// A box built afresh for each fault builds its icons afresh, and every icon once painted stays in
// Qt's pixmap cache under a key of its own: a window shows all its faults in one box, kept.
TEST(ErrorBox, AWindowReportsEveryFaultInTheSameBox) {
    const QStringList texts{QStringLiteral("Floating point division by zero."),
                            QStringLiteral("Floating point overflow."),
                            QStringLiteral("Invalid floating point operation.")};
    QWidget window;
    std::vector<QPointer<QMessageBox>> boxes;
    QStringList shownTexts;
    for (const QString& text : texts) {
        WhenBoxOpens([&](QMessageBox& box) {
            boxes.emplace_back(&box);
            shownTexts.append(box.text());
        });
        ShowErrorBox(&window, text);
    }
    EXPECT_EQ(shownTexts, texts);
    ASSERT_EQ(boxes.size(), static_cast<size_t>(texts.size()));
    ASSERT_FALSE(boxes[0].isNull()) << "the first fault's box is kept";
    for (const auto& box : boxes)
        EXPECT_EQ(box, boxes[0]);
    EXPECT_FALSE(boxes[0]->isVisible());
    EXPECT_EQ(window.findChildren<QMessageBox*>().size(), 1);
}

// A fault reported while the kept box is still up gets a box of its own on top, which goes when it
// closes; the kept box keeps its text.
TEST(ErrorBox, AFaultWhileTheBoxIsUpGetsABoxOfItsOwn) {
    QWidget window;
    QPointer<QMessageBox> kept, nested;
    QString nestedText, keptTextAfter;
    bool nestedIsKept = true;
    WhenBoxOpens([&](QMessageBox& box) {
        kept = &box;
        WhenBoxOpens([&](QMessageBox& inner) {
            nested = &inner;
            nestedIsKept = nested == kept;
            nestedText = inner.text();
        });
        ShowErrorBox(&window, QStringLiteral("Floating point overflow."));
        keptTextAfter = box.text();
    });
    ShowErrorBox(&window, QStringLiteral("Floating point division by zero."));
    EXPECT_FALSE(nestedIsKept);
    EXPECT_EQ(nestedText, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(keptTextAfter, QStringLiteral("Floating point division by zero."));
    EXPECT_TRUE(nested.isNull()) << "the nested box is gone";
    EXPECT_EQ(window.findChildren<QMessageBox*>(), QList<QMessageBox*>{kept.data()});
}

}  // namespace
}  // namespace calc::app::testing
