// The tray icon and close-to-tray on a stand-in window under Xvfb: with a real notification area
// (trayer) driven by real X11 input (xdotool), and without one.
#include <gtest/gtest.h>

#include <private/qguiapplication_p.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <ctime>
#include <functional>

#include "display_area_table.h"
#include "engine_state.h"
#include "object_names.h"
#include "program_icon.h"
#include "status_line.h"
#include "status_notifier_item.h"
#include "tray_icon.h"
#include "xembed_tray_icon.h"

namespace calc::app {
namespace {

constexpr int kWaitMs = 10000;
// exec() returns this only when the program failed to end by itself.
constexpr int kDidNotEnd = 99;

bool XdoTool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool ClickAt(QPoint point, int button) {
    return XdoTool({QStringLiteral("mousemove"), QString::number(point.x()),
                    QString::number(point.y()), QStringLiteral("click"), QString::number(button)});
}

// What a window manager's close box sends (WM_DELETE_WINDOW), sent by a tool of the tests.
void SendCloseRequest(QWidget& window) {
    ASSERT_EQ(QProcess::execute(QStringLiteral(CALC_CLOSE_REQUEST_TOOL),
                                {QString::number(window.winId())}),
              0);
}

// Runs the event loop with the steps queued and reports how it ended: 0 when the program quit.
int RunUntilQuit(const std::function<void()>& steps) {
    QTimer::singleShot(0, qApp, steps);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kDidNotEnd); });
    guard.start(3 * kWaitMs);
    return QCoreApplication::exec();
}

// Counts the releases of one mouse button on a widget.
struct ButtonReleases : QObject {
    ButtonReleases(QWidget* widget, Qt::MouseButton button) : button_(button) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == button_)
            ++count;
        return false;
    }
    int count = 0;

  private:
    Qt::MouseButton button_;
};

// A plain window standing in for the calculator, with the status line and the tray icon.
class TrayFixture : public testing::Test {
  protected:
    void SetUp() override {
        window_.setWindowTitle(QStringLiteral("Tray stand-in"));
        window_.setFixedSize(kClientWidth, kClientHeight);
        statusField_ = new QLineEdit(&window_);
        statusField_->setGeometry(ToRect(DisplayAreaControl(object_name::kStatusField).box));
        auto* edit3 = new QLineEdit(&window_);
        edit3->setGeometry(ToRect(DisplayAreaControl(object_name::kMemoryMark).box));
        auto* panelAverage = new QWidget(&window_);
        panelAverage->setGeometry(280, 176, 49, 25);
        // A clock that moves on one second at each reading.
        new StatusLine({&window_, statusField_, edit3, panelAverage}, state_, [this] {
            std::tm t{};
            t.tm_year = 125;
            t.tm_mday = 1;
            t.tm_sec = seconds_++ % 60;
            t.tm_min = seconds_ / 60;
            return t;
        });
        tray_ = new TrayIcon(window_);
        // No D-Bus notification area on the tests' private bus: the icon is the X11 one, once
        // the bus has said so.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return tray_->DBusItem().HostState() == StatusNotifierItem::Host::None; },
            kWaitMs));
        window_.move(Screen().center() - window_.rect().center());
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_, kWaitMs));
    }

    QRect Screen() const { return QGuiApplication::primaryScreen()->geometry(); }

    QWidget window_;
    QLineEdit* statusField_ = nullptr;
    EngineState state_;
    int seconds_ = 0;
    TrayIcon* tray_ = nullptr;
};

// With a notification area: trayer, started on the test's display.
class TrayWithHost : public TrayFixture {
  protected:
    static void SetUpTestSuite() {
        host_ = new QProcess;
        // Along the bottom edge, clear of the window, which opens in the middle of the screen.
        host_->start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom"),
                                                QStringLiteral("--align"), QStringLiteral("left")});
        host_->waitForStarted(kWaitMs);
    }
    static void TearDownTestSuite() {
        host_->kill();
        host_->waitForFinished(kWaitMs);
        delete host_;
        host_ = nullptr;
    }

    void SetUp() override {
        ASSERT_EQ(host_->state(), QProcess::Running) << "trayer did not start";
        TrayFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return tray_->X11Icon().Shown(); }, kWaitMs))
            << "the icon was not embedded in the notification area";
        ASSERT_TRUE(tray_->InNotificationArea());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(IconWindow(), kWaitMs))
            << "the notification area did not show the icon";
        // Trayer gives the icon its size, and its place in the row, after it has shown it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return IconRect().width() >= 16; }, kWaitMs))
            << "the notification area left the icon " << IconRect().width() << " pixels wide";
    }

    // The window that draws the icon, inside the notification area.
    QWidget* IconWindow() { return tray_->X11Icon().IconWindow(); }
    QRect IconRect() { return tray_->X11Icon().ScreenGeometry(); }
    QPoint IconCentre() { return IconRect().center(); }

    void HideToTray() {
        SendCloseRequest(window_);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_.isVisible(); }, kWaitMs));
        ASSERT_TRUE(tray_->QuitRequested());
    }

    void OpenMenuWithRightClick() {
        ASSERT_TRUE(ClickAt(IconCentre(), 3));
        ASSERT_TRUE(QTest::qWaitFor([this] { return tray_->menu().isVisible(); }, kWaitMs));
    }

    void ChooseFromMenu(QAction& item) {
        QMenu& menu = tray_->menu();
        ASSERT_TRUE(ClickAt(menu.mapToGlobal(menu.actionGeometry(&item).center()), 1));
    }

    static QProcess* host_;
};

QProcess* TrayWithHost::host_ = nullptr;

TEST_F(TrayWithHost, IconSitsInTheNotificationAreaWithItsTip) {
    EXPECT_TRUE(IconWindow()->isVisible());
    EXPECT_GE(IconRect().width(), 16);
    EXPECT_TRUE(Screen().contains(IconRect()));
    EXPECT_GT(IconRect().top(), Screen().center().y()) << "in trayer, along the bottom edge";
    ASSERT_TRUE(XdoTool({QStringLiteral("mousemove"), QString::number(IconCentre().x()),
                         QString::number(IconCentre().y())}));
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Calculator"); },
        kWaitMs))
        << "resting the mouse on the icon shows the tip \"Calculator\"";
    ASSERT_TRUE(
        XdoTool({QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("600")}));
}

TEST_F(TrayWithHost, FirstCloseHidesTheWindowAndTheClockGoesOn) {
    HideToTray();
    EXPECT_TRUE(tray_->X11Icon().Shown());
    for (int tick = 0; tick < 2; ++tick) {
        const QString shown = statusField_->text();
        EXPECT_TRUE(QTest::qWaitFor([&] { return statusField_->text() != shown; }, kWaitMs))
            << "the status line ticks while the window is hidden";
    }
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(TrayWithHost, LeftClickShowsTheWindowAndClearsTheQuitRequest) {
    HideToTray();
    // The icon has had the whole middle click, press and release, when the release reaches it.
    ButtonReleases middleReleases(IconWindow(), Qt::MiddleButton);
    ASSERT_TRUE(ClickAt(IconCentre(), 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return middleReleases.count > 0; }, kWaitMs))
        << "the middle click never reached the icon";
    EXPECT_FALSE(window_.isVisible()) << "the middle button does nothing";
    ASSERT_TRUE(ClickAt(IconCentre(), 1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_.isVisible(); }, kWaitMs));
    EXPECT_FALSE(tray_->QuitRequested());
    // Cleared, so the next close hides again rather than ending.
    HideToTray();
    ASSERT_TRUE(ClickAt(IconCentre(), 1));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window_.isVisible(); }, kWaitMs));
}

TEST_F(TrayWithHost, RightClickOpensTheMenuAtTheScreenCornerAndCloseCalculatorEnds) {
    const int ended = RunUntilQuit([this] {
        OpenMenuWithRightClick();
        const QRect menu = tray_->menu().geometry();
        const QRect screen = Screen();
        EXPECT_TRUE(menu.contains(
            QPoint(screen.x() + screen.width() - 32, screen.y() + screen.height() - 32)))
            << "the menu covers the point 32 pixels in from the bottom-right corner";
        EXPECT_TRUE(screen.contains(menu));
        EXPECT_FALSE(menu.contains(IconCentre())) << "the menu does not open at the mouse";
        ChooseFromMenu(tray_->quitAction());
    });
    EXPECT_EQ(ended, 0) << "\"Close calculator\" ends the program";
    EXPECT_EQ(IconWindow(), nullptr) << "the icon is removed";
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(TrayWithHost, CloseCalculatorEndsWhileTheWindowIsHidden) {
    HideToTray();
    const int ended = RunUntilQuit([this] {
        OpenMenuWithRightClick();
        ChooseFromMenu(tray_->quitAction());
    });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(IconWindow(), nullptr);
}

TEST_F(TrayWithHost, ShowCalculatorShowsTheHiddenWindowAndKeepsAShownOne) {
    HideToTray();
    OpenMenuWithRightClick();
    ChooseFromMenu(tray_->showAction());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_.isVisible(); }, kWaitMs));
    EXPECT_FALSE(tray_->QuitRequested());

    OpenMenuWithRightClick();
    ChooseFromMenu(tray_->showAction());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tray_->menu().isVisible(); }, kWaitMs));
    EXPECT_TRUE(window_.isVisible());
    EXPECT_FALSE(tray_->QuitRequested());
}

TEST_F(TrayWithHost, QuittingTheApplicationIsNotRefused) {
    EXPECT_EQ(RunUntilQuit([] { QCoreApplication::quit(); }), 0);
}

// While the session saves for a log-out (here as the session manager's request to save has the
// toolkit do it), a close of the window is granted and ends the program; outside the save, the
// same close hides the window.
TEST_F(TrayWithHost, CloseWhileTheSessionSavesEndsTheProgram) {
    bool granted = false;
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window_,
                     [&] { granted = window_.close(); });
    EXPECT_EQ(RunUntilQuit([] { QGuiApplicationPrivate::instance()->commitData(); }), 0);
    EXPECT_TRUE(granted) << "the close during the save was refused";
}

// Without a notification area a hidden window could never come back.
class TrayWithoutHost : public TrayFixture {
  protected:
    void SetUp() override {
        TrayFixture::SetUp();
        ASSERT_EQ(tray_->X11Icon().IconWindow(), nullptr)
            << "this suite runs on a display without a notification area";
        ASSERT_FALSE(tray_->InNotificationArea());
    }
};

TEST_F(TrayWithoutHost, CloseRequestEndsTheProgramAtOnce) {
    EXPECT_EQ(RunUntilQuit([this] { SendCloseRequest(window_); }), 0);
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(TrayWithoutHost, RequestsOfTheIconShowTheWindowOrOpenTheMenu) {
    window_.hide();
    emit tray_->X11Icon().Activated(0);
    EXPECT_TRUE(window_.isVisible());
    emit tray_->X11Icon().ContextMenuRequested();
    EXPECT_TRUE(QTest::qWaitFor([this] { return tray_->menu().isVisible(); }, kWaitMs));
    tray_->menu().close();
}

TEST_F(TrayWithoutHost, MenuHoldsShowAndCloseAroundASeparator) {
    const QList<QAction*> items = tray_->menu().actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(tray_->menu().objectName(), object_name::kTrayMenu);
    EXPECT_EQ(items[0]->objectName(), object_name::kShowItem);
    EXPECT_EQ(items[0]->text(), "Show calculator");
    EXPECT_EQ(items[1]->objectName(), object_name::kTraySeparator);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->objectName(), object_name::kQuitItem);
    EXPECT_EQ(items[2]->text(), "Close calculator");
}

// The title bar's and the notification area's sizes; the larger ones are in the icon theme.
TEST(ProgramIconTest, CarriesTheSmallSizes) {
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        EXPECT_TRUE(pixmap.toImage().hasAlphaChannel()) << size;
    }
}

}  // namespace
}  // namespace calc::app
