// Pastes into the memory mark from a clipboard owner that answers at once, on X11, where they are
// fetched without blocking the window: the Paste item of the field's own menu brings the
// clipboard's text, a middle click the selection's (PRIMARY), and keys typed meanwhile follow the
// pasted text. Runs on a private X server.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "main_window.h"
#include "object_names.h"
#include "owner_process.h"

namespace calc::app {
namespace {

constexpr int kWaitMs = 5000;

// The test owner, answering with its text in UTF8_STRING.
struct Owner : OwnerProcess {
    explicit Owner(const QStringList& arguments)
        : OwnerProcess(QStringLiteral(CLIPBOARD_OWNER_PATH), arguments, kWaitMs) {}
};

class FieldPasteX11Test : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        field = form->memoryMark();
        // Every text the field shows, since the status line puts the memory mark back at its
        // next tick.
        QObject::connect(field, &QLineEdit::textChanged,
                         [this](const QString& text) { shown << text; });
    }

    bool Shown(const QString& text) {
        return QTest::qWaitFor([&] { return shown.contains(text); }, kWaitMs);
    }

    std::unique_ptr<TForm1> form;
    QLineEdit* field = nullptr;
    QStringList shown;
};

TEST_F(FieldPasteX11Test, MenusPasteBringsTheClipboardsText) {
    Owner owner({QStringLiteral("offer"), QStringLiteral("UTF8_STRING=42")});
    ASSERT_TRUE(owner.Ready());
    const QPoint middle = field->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, middle, field->mapToGlobal(middle));
    QCoreApplication::sendEvent(field, &request);
    auto* menu = field->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    menu->close();
    EXPECT_TRUE(Shown(QStringLiteral("42"))) << shown.join(u',').toStdString();
}

TEST_F(FieldPasteX11Test, MiddleClickBringsTheSelectionsText) {
    Owner clipboard({QStringLiteral("offer"), QStringLiteral("UTF8_STRING=42")});
    ASSERT_TRUE(clipboard.Ready());
    Owner selection(
        {QStringLiteral("--primary"), QStringLiteral("offer"), QStringLiteral("UTF8_STRING=31")});
    ASSERT_TRUE(selection.Ready());
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    QTest::mouseClick(field, Qt::MiddleButton);
    EXPECT_TRUE(Shown(QStringLiteral("31"))) << shown.join(u',').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("42")));
}

// Keys typed into the field right after its paste go in after the pasted text, as they would
// had the text come at once.
TEST_F(FieldPasteX11Test, KeysTypedAfterThePasteFollowItsText) {
    Owner owner({QStringLiteral("offer"), QStringLiteral("UTF8_STRING=42")});
    ASSERT_TRUE(owner.Ready());
    // The window's key preview takes the keys as those of the field, which are sent to it here.
    field->setFocus();
    field->clear();
    shown.clear();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_1);
    EXPECT_TRUE(Shown(QStringLiteral("421"))) << shown.join(u',').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("1"))) << shown.join(u',').toStdString();
}

}  // namespace
}  // namespace calc::app
