#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

#include "focus_link_guard.h"

namespace calc::app {
namespace {

// A dialog that is kept and shown again and again, with a control that takes the focus.
class KeptDialog {
  public:
    KeptDialog() : field_(new QLineEdit(&dialog_)) {}

    // Shows the dialog, waits until it is the focus window, moves the focus inside it, and closes
    // it again. The dialog's window is returned; it outlives the close.
    QWindow* ShowFocusedAndClose() {
        dialog_.show();
        dialog_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog_));
        QSignalSpy focusReports(qApp, &QGuiApplication::focusObjectChanged);
        field_->clearFocus();
        field_->setFocus();
        focusReports_ = focusReports.count();
        QPointer<QWindow> window = dialog_.windowHandle();
        dialog_.close();
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }));
        return window;
    }

    // How often the application heard of the last showing's two focus changes.
    qsizetype FocusReports() const { return focusReports_; }

  private:
    QDialog dialog_;
    QLineEdit* field_;
    qsizetype focusReports_ = 0;
};

// Whether the window is still linked to the application; probing removes the links.
bool LinkedToApplication(QWindow* window) {
    return QObject::disconnect(window, &QWindow::focusObjectChanged, qApp, nullptr);
}

// Qt 6.4 leaves the link of a focused window whose native window it destroys at the close. When
// this fails, Qt no longer does: the guard has become dead code (see focus_link_guard.h).
TEST(FocusLinkGuardTest, QtStillLeavesTheLinkOfAClosedWindow) {
    KeptDialog kept;
    QPointer<QWindow> window = kept.ShowFocusedAndClose();
    ASSERT_NE(window, nullptr) << "the dialog's window outlives the close";
    EXPECT_EQ(window->handle(), nullptr) << "the close destroyed the native window";
    EXPECT_TRUE(LinkedToApplication(window)) << "Qt no longer leaves the link; remove the guard";
}

TEST(FocusLinkGuardTest, DropsTheLinkOfAClosedWindowAndQtLinksItAgainAtTheNextShowing) {
    QObject owner;
    new FocusLinkGuard(&owner);
    KeptDialog kept;
    for (int showing = 0; showing < 2; ++showing) {
        QPointer<QWindow> window = kept.ShowFocusedAndClose();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(kept.FocusReports(), 2) << "linked once at showing " << showing;
        EXPECT_FALSE(LinkedToApplication(window)) << "showing " << showing;
    }
}

}  // namespace
}  // namespace calc::app
