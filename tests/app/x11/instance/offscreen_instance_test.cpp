// Without X11 (here Qt's offscreen platform, while an X server with a running copy is at hand)
// the program neither asks, nor sends the running copy anything, nor leaves a window for later
// copies: it simply starts.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>

#include <memory>
#include <vector>

#include "holder_process.h"
#include "question_answerer.h"
#include "single_instance.h"
#include "window_walk.h"
#include "x11_windows.h"

namespace calc::app {
namespace {

// The running copies' windows on the X server, as any program there would find them.
std::size_t RunningCopyWindowsOnTheServer() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    EXPECT_EQ(xcb_connection_has_error(connection), 0);
    std::size_t count = 0;
    for (const TopLevelWindow& window : ListTopLevelWindows(connection)) {
        if (IsRunningCopy(window, OwnClient(connection))) ++count;
    }
    xcb_disconnect(connection);
    return count;
}

TEST(WithoutX11, NothingIsAskedNothingIsSentAndNoWindowIsLeft) {
    const auto holders = StartHolders(1);
    ASSERT_EQ(RunningCopyWindowsOnTheServer(), 1U);

    QuestionAnswerer answerer;
    EXPECT_TRUE(StartBesideRunningCopies());
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_TRUE(holders.front()->ShowRequests().empty());

    InstanceMarker marker;
    EXPECT_EQ(RunningCopyWindowsOnTheServer(), 1U);
}

}  // namespace
}  // namespace calc::app

int main(int argc, char** argv) {
    // Only this process: the holders it starts run on the X server.
    std::vector<char*> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.insert(arguments.begin() + 1, {platformOption, offscreen});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QApplication app(count, arguments.data());
    testing::InitGoogleTest(&count, arguments.data());
    return RUN_ALL_TESTS();
}
