// The Wayland clipboard reader made at the first paste while the compositor is stopped (SIGSTOP,
// as a debugger or a hang leaves it; COMPOSITOR_PID names it): the window's thread returns from
// the paste within the set-up's bound, its event loop never stands still longer, and the paste
// ends without text. Run under sway by wayland_stalled_reader_test.sh.
#include <signal.h>

#include <gtest/gtest.h>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "clipboard_fetch.h"

namespace calc::app {
namespace {

// Well above the set-up's own waits (two of 500 ms at most); what was measured is about 500 ms.
constexpr qint64 kLongestStallMs = 1500;
// Should the window's thread wait without end, the compositor runs again after this time, so
// that the test ends and reports how long it waited.
constexpr auto kResumeAfter = std::chrono::seconds(6);
constexpr int kWaitMs = 10000;

// Stops the compositor while it lives, and lets it run again after kResumeAfter at the latest.
class StoppedCompositor {
  public:
    explicit StoppedCompositor(pid_t pid) : pid_(pid) {
        kill(pid_, SIGSTOP);
        resumer_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            ended_.wait_for(lock, kResumeAfter, [this] { return ending_; });
            kill(pid_, SIGCONT);
        });
    }
    ~StoppedCompositor() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        ended_.notify_all();
        resumer_.join();
    }
    StoppedCompositor(const StoppedCompositor&) = delete;
    StoppedCompositor& operator=(const StoppedCompositor&) = delete;

  private:
    pid_t pid_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::thread resumer_;
};

TEST(WaylandReaderSetUp, AStoppedCompositorHoldsTheWindowNoLongerThanTheBound) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    const pid_t compositor = qEnvironmentVariableIntValue("COMPOSITOR_PID");
    ASSERT_GT(compositor, 0) << "COMPOSITOR_PID names no process";
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWaitMs));
    ClipboardFetch fetch(&window);

    // The longest time the event loop went without running a 10 ms timer.
    qint64 worstMs = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { worstMs = std::max(worstMs, sinceTick.restart()); });

    std::optional<std::string> pasted;
    qint64 returnedAfterMs = 0;
    {
        const StoppedCompositor stopped(compositor);
        sinceTick.start();
        tick.start();
        QElapsedTimer call;
        call.start();
        fetch.Fetch(QClipboard::Clipboard, 0, [&](std::string text) { pasted = std::move(text); });
        returnedAfterMs = call.elapsed();
        static_cast<void>(QTest::qWaitFor([&] { return pasted.has_value(); }, kWaitMs));
        worstMs = std::max(worstMs, sinceTick.elapsed());
    }
    std::printf("the paste returned after %lld ms; the event loop stood still %lld ms at most\n",
                static_cast<long long>(returnedAfterMs), static_cast<long long>(worstMs));
    EXPECT_LE(returnedAfterMs, kLongestStallMs);
    EXPECT_LE(worstMs, kLongestStallMs);
    ASSERT_TRUE(pasted.has_value()) << "the paste never ended";
    EXPECT_EQ(*pasted, "");
}

}  // namespace
}  // namespace calc::app
