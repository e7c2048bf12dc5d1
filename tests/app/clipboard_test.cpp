#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "clipboard_exchange.h"
#include "object_names.h"
#include "qt_clipboard.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

class ClipboardTest : public WindowTest {
  protected:
    QColor DisplayColour() const { return Display()->palette().color(QPalette::Text); }
    static void Offer(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    static QString Offered() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(ClipboardTest, SystemClipboardCarriesUtf8Bytes) {
    input::QtClipboard clipboard;
    clipboard.SetText("-12.5e3");
    EXPECT_EQ(Offered(), QStringLiteral("-12.5e3"));
    clipboard.SetText("\xC2\xB5 7");  // "µ 7"
    EXPECT_EQ(Offered(), QStringLiteral("µ 7"));

    Offer(QStringLiteral("π≈3.14"));
    EXPECT_EQ(clipboard.Text(),
              "\xCF\x80\xE2\x89\x88"
              "3.14");
    Offer(QStringLiteral("12") + QChar(u'\0') + QStringLiteral("34"));
    EXPECT_EQ(clipboard.Text(), "12") << "plain text ends at its first NUL";
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(clipboard.Text(), "");
}

TEST_F(ClipboardTest, ContextMenuOfTheDisplayOffersCopyAndPaste) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 10),
                              Display()->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(Display(), &request);
    auto* menu = Find<QMenu>(object_name::kDisplayMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->objectName(), QLatin1String(object_name::kCopyItem));
    EXPECT_EQ(items[0]->text(), QStringLiteral("Copy "));
    EXPECT_EQ(items[1]->objectName(), QLatin1String(object_name::kPasteItem));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Paste    "));
    // Then the tape's item, after a separator.
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->objectName(), QLatin1String(object_name::kTapeItem));
    menu->close();
}

// The menu is kept and shown at every request, and Qt destroys its native window at every close.
// However often it has been shown, a focus change inside it reaches the application once.
TEST_F(ClipboardTest, ContextMenuShownAgainReportsEachFocusChangeOnce) {
    auto* menu = Find<QMenu>(object_name::kDisplayMenu);
    ASSERT_NE(menu, nullptr);
    std::vector<qsizetype> reports;
    for (int showing = 0; showing < 4; ++showing) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 10),
                                  Display()->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(Display(), &request);
        EXPECT_TRUE(QTest::qWaitFor(
            [menu] { return QGuiApplication::focusWindow() == menu->windowHandle(); }));
        QSignalSpy focusReports(qApp, &QGuiApplication::focusObjectChanged);
        menu->clearFocus();
        menu->setFocus();
        reports.push_back(focusReports.count());
        menu->close();
    }
    EXPECT_EQ(reports, std::vector<qsizetype>(4, 1)) << "the focus came back to the menu";
}

// The menu's copy leaves the focus where it was: on a key that keeps it, here.
TEST_F(ClipboardTest, MenuCopyPutsTheShownNumberOnTheClipboard) {
    Run({"1", "2", ",", "5"});
    Find("ButtonA")->setFocus(Qt::MouseFocusReason);
    Find<QAction>(object_name::kCopyItem)->trigger();
    EXPECT_EQ(Offered(), QStringLiteral("12.5"));
    EXPECT_EQ(QApplication::focusWidget(), Find("ButtonA"));
}

// The menu's paste keeps the display's colour; the other ways to paste show an entry in lime.
TEST_F(ClipboardTest, MenuPasteKeepsTheColourAfterAnOperator) {
    Offer(QStringLiteral("3.25"));
    Run({"7", "+"});
    ASSERT_EQ(DisplayColour(), kGreen);
    Find("ButtonA")->setFocus(Qt::MouseFocusReason);
    Find<QAction>(object_name::kPasteItem)->trigger();
    EXPECT_EQ(Shown(), QStringLiteral("3,25"));
    EXPECT_EQ(Display()->text().size(), 21);
    EXPECT_EQ(DisplayColour(), kGreen);
    EXPECT_EQ(QApplication::focusWidget(), Find("ButtonA")) << "the menu's paste keeps the focus";

    Run({"Clear", "7", "+"});
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), QStringLiteral("3,25"));
    EXPECT_EQ(DisplayColour(), kLime);
}

TEST_F(ClipboardTest, DoubleClickOnTheFrameOfTheDisplayAreaPastes) {
    Offer(QStringLiteral("3.25"));
    Run({"7", "+"});
    Find("ButtonA")->setFocus(Qt::MouseFocusReason);
    QTest::mouseDClick(Find(object_name::kDisplayArea), Qt::LeftButton, {}, QPoint(4, 90));
    EXPECT_EQ(Shown(), QStringLiteral("3,25"));
    EXPECT_EQ(DisplayColour(), kLime);
    EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
}

TEST_F(ClipboardTest, DoubleClickOnAControlInsideTheDisplayAreaDoesNotPaste) {
    Offer(QStringLiteral("3.25"));
    Run({"7"});
    QTest::mouseDClick(Display(), Qt::LeftButton, {}, QPoint(100, 16));
    QTest::mouseDClick(Find(object_name::kAngleUnits), Qt::LeftButton, {}, QPoint(62, 30));
    QTest::mouseDClick(Find(object_name::kStatusField), Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(Shown(), QStringLiteral("7"));
}

// The display shows the whole text a paste brings, up to the longest paste the engine reads, and
// the keys typed after it: the field has no limit of its own (a line edit cuts at 32767
// characters unless told otherwise). The texts are compared whole but not printed, as they fill
// screens.
TEST_F(ClipboardTest, LongPasteShowsTheTextTheEngineHolds) {
    for (const qsizetype length : {qsizetype{40000}, static_cast<qsizetype>(LongestPaste)}) {
        SCOPED_TRACE(length);
        const QString fraction(length - 2, u'7');
        Offer(QStringLiteral("0.") + fraction);
        Run({"Clear"});
        Type(Qt::Key_V, Qt::ControlModifier);
        const QString expected = QStringLiteral("0,") + fraction;
        ASSERT_EQ(Display()->text().size(), expected.size());
        EXPECT_TRUE(Display()->text() == expected);
        EXPECT_TRUE(Display()->text().toStdString() == form->Engine().DisplayText);

        // The next digit makes it longer still; copying gives the same text back.
        Type(Qt::Key_5);
        ASSERT_EQ(Display()->text().size(), expected.size() + 1);
        EXPECT_TRUE(Display()->text().toStdString() == form->Engine().DisplayText);
        Type(Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(Offered() == QStringLiteral("0.") + fraction + u'5');
    }
}

// A longer text is no number: the display shows "0", like the engine.
TEST_F(ClipboardTest, PasteLongerThanTheLongestShowsZero) {
    Offer(QStringLiteral("0.") + QString(static_cast<qsizetype>(LongestPaste) - 1, u'7'));
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Display()->text(), QStringLiteral("                    0"));
    EXPECT_EQ(form->Engine().DisplayText, "                    0");
}

}  // namespace
}  // namespace calc::app::testing
