// Pastes natively on Wayland, from clipboard owners that answer, never write, dribble or never end
// (wayland_clipboard_owner, whose path WAYLAND_CLIPBOARD_OWNER names): the window's event loop
// keeps running throughout, the paste ends within its bounds, and keys typed meanwhile come after
// it. The keys are typed through the compositor (wtype). Run under a compositor by
// wayland_paste_test.sh.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include "owner_process.h"
#include "window_fixture.h"

namespace calc::app {
namespace {

constexpr int kWaitMs = 15000;
// The longest the window's event loop may stand still during a paste; what was measured is a few
// milliseconds (the longest a paste's own work takes), Qt's own paste stands still a second.
constexpr qint64 kLongestStallMs = 250;
const QStringList kCtrlV = {"-M", "ctrl", "v", "-m", "ctrl"};

// The test owner (wayland_clipboard_owner), which says "request TYPE" for each read asked of it.
struct Owner : OwnerProcess {
    explicit Owner(const QStringList& arguments)
        : OwnerProcess(qEnvironmentVariable("WAYLAND_CLIPBOARD_OWNER"), arguments, kWaitMs) {}
    int Requests() { return LinesStartingWith("request "); }
};

// The longest time the event loop went without running a 10 ms timer, from Start on.
class LoopWatch {
  public:
    LoopWatch() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { worst_ = std::max(worst_, since_.restart()); });
    }
    void Start() {
        since_.start();
        timer_.start();
    }
    qint64 WorstMs() const { return std::max(worst_, since_.elapsed()); }

  private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 worst_ = 0;
};

class WaylandPasteTest : public testing::WindowTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        WindowTest::SetUp();
    }

    // Types keys through the compositor, each a wtype run of its own, one after the other, the
    // first at once and each next `pauseMs` after the one before; does not wait. (wtype gives each
    // run a keymap of its own, and one run of several keys gets them wrong in Qt at times.)
    void Keys(const QList<QStringList>& runs, int pauseMs = 0) {
        if (runs.isEmpty()) return;
        auto* wtype = new QProcess(form.get());
        QObject::connect(wtype, &QProcess::finished, form.get(), [this, runs, pauseMs] {
            QTimer::singleShot(pauseMs, form.get(),
                               [this, runs, pauseMs] { Keys(runs.mid(1), pauseMs); });
        });
        wtype->start(QStringLiteral("wtype"), runs.first());
    }
    // The owner's window took the keyboard; it is gone, and the calculator's window gets the
    // keyboard back (asked of sway, so that sway has given it before the keys are typed).
    void AwaitFocusBack() {
        QProcess focus;
        focus.start(QStringLiteral("swaymsg"),
                    {QStringLiteral("[pid=%1] focus").arg(QCoreApplication::applicationPid())});
        ASSERT_TRUE(focus.waitForFinished(kWaitMs));
        ASSERT_EQ(focus.exitCode(), 0) << focus.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }, kWaitMs));
    }

    bool ShowsAfter(const QString& text, qint64& tookMs) {
        QElapsedTimer clock;
        clock.start();
        const bool shown = QTest::qWaitFor([&] { return Shown() == text; }, kWaitMs);
        tookMs = clock.elapsed();
        return shown;
    }

    // The memory mark, the window's one editable field, with every text it shows.
    QLineEdit* FocusedField() {
        QLineEdit* field = form->memoryMark();
        QObject::connect(field, &QLineEdit::textChanged,
                         [this](const QString& text) { fieldTexts << text; });
        field->setFocus(Qt::OtherFocusReason);
        return field;
    }
    bool FieldShown(const QString& text) {
        return QTest::qWaitFor([&] { return fieldTexts.contains(text); }, kWaitMs);
    }

    LoopWatch watch;
    QStringList fieldTexts;
};

// An owner that never ends its answer: the paste ends without text (0) after the silence or the
// overall bound, the 7 typed 200 ms after Ctrl+V follows it, and the loop never stands still.
struct StallingOwner {
    const char* mode;
    qint64 atLeastMs;
    qint64 atMostMs;
};

class StallingOwnerTest : public WaylandPasteTest,
                          public ::testing::WithParamInterface<StallingOwner> {};

TEST_P(StallingOwnerTest, WindowRunsOnAndKeysFollowThePaste) {
    const StallingOwner& stalling = GetParam();
    Owner owner({QString::fromLatin1(stalling.mode)});
    ASSERT_TRUE(owner.Ready());
    AwaitFocusBack();
    Run({"Clear", "5"});
    watch.Start();
    Keys({kCtrlV, {"7"}}, 200);
    qint64 took = 0;
    EXPECT_TRUE(ShowsAfter(QStringLiteral("7"), took)) << "shows " << Shown().toStdString();
    std::printf("%s: the paste ended after %lld ms; the loop stood still %lld ms at most\n",
                stalling.mode, static_cast<long long>(took),
                static_cast<long long>(watch.WorstMs()));
    EXPECT_GE(took, stalling.atLeastMs);
    EXPECT_LE(took, stalling.atMostMs);
    EXPECT_LE(watch.WorstMs(), kLongestStallMs);
    EXPECT_GE(owner.Requests(), 1);
}

// Silent: two seconds of silence; dribble and endless: the eight-second bound on the whole paste.
INSTANTIATE_TEST_SUITE_P(Owners, StallingOwnerTest,
                         ::testing::Values(StallingOwner{"silent", 1500, 4000},
                                           StallingOwner{"dribble", 7000, 10000},
                                           StallingOwner{"endless", 7000, 10000}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(WaylandPasteTest, PastesTheOwnersNumberThenTheKeysTypedAfter) {
    Owner owner({QStringLiteral("text"), QStringLiteral("42")});
    ASSERT_TRUE(owner.Ready());
    AwaitFocusBack();
    Run({"Clear"});
    watch.Start();
    Keys({kCtrlV, {"7"}});
    qint64 took = 0;
    EXPECT_TRUE(ShowsAfter(QStringLiteral("427"), took)) << "shows " << Shown().toStdString();
    EXPECT_LE(watch.WorstMs(), kLongestStallMs);
    EXPECT_GE(owner.Requests(), 1);
}

// Another owner takes the clipboard over while the first one dribbles its text, as clipboard
// managers take over each copy: the paste reads the new owner's text instead.
TEST_F(WaylandPasteTest, ReadsTheOwnerThatTakesOver) {
    Owner first({QStringLiteral("dribble")});
    ASSERT_TRUE(first.Ready());
    AwaitFocusBack();
    Run({"Clear", "5"});
    watch.Start();
    Keys({kCtrlV});
    ASSERT_TRUE(first.Said("request text/plain;charset=utf-8"));
    Owner manager({QStringLiteral("text"), QStringLiteral("34")});
    ASSERT_TRUE(manager.Ready());
    AwaitFocusBack();
    qint64 took = 0;
    EXPECT_TRUE(ShowsAfter(QStringLiteral("34"), took)) << "shows " << Shown().toStdString();
    EXPECT_LE(took, 1500);
    EXPECT_GE(manager.Requests(), 1);
    EXPECT_LE(watch.WorstMs(), kLongestStallMs);
}

// The field's Ctrl+V, given to the field itself: each key typed through the compositor comes from
// a keyboard of its own, and the window, made active anew, gives the focus back to its keys.
TEST_F(WaylandPasteTest, FieldPastesTextInAnyLanguage) {
    const QString text = QStringLiteral("Память ½ — 記憶 ١٢");
    Owner owner({QStringLiteral("text"), text});
    ASSERT_TRUE(owner.Ready());
    AwaitFocusBack();
    QTest::keyClick(FocusedField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(FieldShown(text)) << fieldTexts.join(u'|').toStdString();
}

// The window's own copy is pasted from the window itself, at once: read back through the
// compositor, it would wait on the window's own answer.
TEST_F(WaylandPasteTest, PastesItsOwnCopy) {
    Owner owner({QStringLiteral("silent")});
    ASSERT_TRUE(owner.Ready());
    AwaitFocusBack();
    Run({"Clear", "1", "2", "3"});
    Keys({{"-M", "ctrl", "c", "-m", "ctrl"}});
    ASSERT_TRUE(owner.Said("cleared")) << "the copy did not take the clipboard";
    Run({"Clear"});
    ASSERT_EQ(Shown(), QString());
    watch.Start();
    Keys({kCtrlV});
    qint64 took = 0;
    EXPECT_TRUE(ShowsAfter(QStringLiteral("123"), took)) << "shows " << Shown().toStdString();
    EXPECT_LE(took, 1000);
    EXPECT_LE(watch.WorstMs(), kLongestStallMs);
}

// The middle click pastes the primary selection, from its own owner.
TEST_F(WaylandPasteTest, MiddleClickPastesThePrimarySelection) {
    Owner clipboard({QStringLiteral("silent")});
    ASSERT_TRUE(clipboard.Ready());
    Owner primary(
        {QStringLiteral("--primary"), QStringLiteral("text"), QStringLiteral("primary 7")});
    ASSERT_TRUE(primary.Ready());
    AwaitFocusBack();
    QLineEdit* field = FocusedField();
    QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, field->rect().center());
    EXPECT_TRUE(FieldShown(QStringLiteral("primary 7"))) << fieldTexts.join(u'|').toStdString();
    EXPECT_EQ(clipboard.Requests(), 0);
}

TEST_F(WaylandPasteTest, MiddleClickFromASilentOwnerLeavesTheWindowRunning) {
    Owner primary({QStringLiteral("--primary"), QStringLiteral("silent")});
    ASSERT_TRUE(primary.Ready());
    AwaitFocusBack();
    QLineEdit* field = FocusedField();
    watch.Start();
    QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, field->rect().center());
    QTest::qWait(2500);
    EXPECT_LE(watch.WorstMs(), kLongestStallMs);
    EXPECT_GE(primary.Requests(), 1);
}

}  // namespace
}  // namespace calc::app
