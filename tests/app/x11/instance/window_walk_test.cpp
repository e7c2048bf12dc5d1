#include "window_walk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc_project.h"
#include "copies_to_ask.h"

namespace calc::app {
namespace {

// Windows of this copy carry this client; the other programs below are 1, 2 and 3.
constexpr std::uint32_t kOwnClient = 9;

TopLevelWindow Titled(std::uint32_t id, std::uint32_t client, std::string title,
                      std::uint32_t owner = 0) {
    return {.id = id, .client = client, .owner = owner, .title = std::move(title)};
}

// Runs the walk and counts the questions; `answers` are given in order, Yes once they run out.
struct Walk {
    std::vector<bool> answers;
    int questions = 0;

    bool Run(const std::vector<TopLevelWindow>& windows) {
        return AskForEachRunningCopy(windows, kOwnClient, [this](const TopLevelWindow&) {
            const std::size_t index = static_cast<std::size_t>(questions++);
            return index < answers.size() ? answers[index] : true;
        });
    }
};

TEST(RunningCopy, OnlyTheExactTitleOfAnUnownedWindowCounts) {
    struct Case {
        std::string title;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"Calculator", true},
        {"calculator", false},
        {"CALCULATOR", false},
        {"Calculator ", false},
        {" Calculator", false},
        {"Calculato", false},
        {CALC_WINDOW_TITLE, false},
        {"", false},
        {std::string("Calculator\0 after a NUL", 23), true},
        {std::string("\0Calculator", 11), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRunningCopy(Titled(7, 1, c.title), kOwnClient), c.counts)
            << "title \"" << c.title << "\" (" << c.title.size() << " bytes)";
    }
}

TEST(RunningCopy, OwnedUntitledAndOwnWindowsNeverCount) {
    EXPECT_FALSE(IsRunningCopy(Titled(7, 1, "Calculator", /*owner=*/3), kOwnClient));
    EXPECT_FALSE(IsRunningCopy(TopLevelWindow{.id = 7, .client = 1}, kOwnClient));
    EXPECT_FALSE(IsRunningCopy(Titled(7, kOwnClient, "Calculator"), kOwnClient));
}

TEST(ComparableTitle, KeepsAtMost127BytesUpToTheFirstNul) {
    EXPECT_EQ(ComparableTitle(std::string(127, 'x')), std::string(127, 'x'));
    EXPECT_EQ(ComparableTitle(std::string(128, 'x')), std::string(127, 'x'));
    EXPECT_EQ(ComparableTitle(std::string(500, 'x')), std::string(127, 'x'));
    EXPECT_EQ(ComparableTitle(std::string("ab\0cd", 5)), "ab");
    // A NUL beyond the 127 bytes is never reached.
    EXPECT_EQ(ComparableTitle(std::string(127, 'x') + std::string(1, '\0') + "y"),
              std::string(127, 'x'));
    EXPECT_EQ(ComparableTitle(""), "");
}

TEST(AskForEachRunningCopy, AsksNothingWithoutARunningCopy) {
    Walk walk;
    EXPECT_TRUE(walk.Run({}));
    EXPECT_TRUE(walk.Run({Titled(1, 1, CALC_WINDOW_TITLE, 2), Titled(2, 1, "Terminal"),
                          TopLevelWindow{.id = 3, .client = 2}, Titled(4, 2, "Calculator", 9),
                          Titled(5, kOwnClient, "Calculator")}));
    EXPECT_EQ(walk.questions, 0);
}

TEST(AskForEachRunningCopy, AsksOnceForEveryRunningCopy) {
    Walk walk;
    EXPECT_TRUE(walk.Run({
        Titled(1, 1, "Calculator"), Titled(2, 1, CALC_WINDOW_TITLE, 1), Titled(3, 2, "Editor"),
        Titled(4, 2, "Calculator"), Titled(5, kOwnClient, "Calculator"), Titled(6, 3, "Calculator"),
        Titled(7, 1, "Calculator"),  // the second such window of the first copy
    }));
    EXPECT_EQ(walk.questions, 3);
}

TEST(AskForEachRunningCopy, AnyNoEndsTheWalkAndRefusesTheStart) {
    const std::vector<TopLevelWindow> twoCopies = {Titled(1, 1, "Calculator"),
                                                   Titled(2, 2, "Calculator")};

    Walk noAtFirst{.answers = {false}};
    EXPECT_FALSE(noAtFirst.Run(twoCopies));
    EXPECT_EQ(noAtFirst.questions, 1);

    Walk noAtSecond{.answers = {true, false}};
    EXPECT_FALSE(noAtSecond.Run(twoCopies));
    EXPECT_EQ(noAtSecond.questions, 2);

    Walk yesToBoth{.answers = {true, true}};
    EXPECT_TRUE(yesToBoth.Run(twoCopies));
    EXPECT_EQ(yesToBoth.questions, 2);
}

TEST(MarkerToBringForward, TheDeclinedCopysOwnMarkerElseTheFirstMarkerOfARunningCopy) {
    const auto marker = [](std::uint32_t id, std::uint32_t client) {
        TopLevelWindow window = Titled(id, client, "Calculator");
        window.isMarker = true;
        return window;
    };
    const TopLevelWindow foreign = Titled(1, 1, "Calculator");  // e.g. xcalc's window
    const TopLevelWindow first = marker(2, 2);
    const TopLevelWindow second = marker(3, 3);
    // A toolkit's hidden window titled after the application, beside the second copy's marker.
    const TopLevelWindow secondsOther = Titled(4, 3, "Calculator");
    const TopLevelWindow own = marker(5, kOwnClient);
    TopLevelWindow ownedMarker = marker(6, 6);
    ownedMarker.owner = 2;

    struct Case {
        std::vector<TopLevelWindow> windows;
        TopLevelWindow declined;
        std::optional<std::uint32_t> chosen;
    };
    const std::vector<Case> cases = {
        {{foreign, first, second}, second, 3},
        {{foreign, first, second}, first, 2},
        {{foreign, first, second}, foreign, 2},
        {{secondsOther, first, second}, secondsOther, 3},
        {{foreign}, foreign, std::nullopt},
        {{own, foreign}, foreign, std::nullopt},
        {{ownedMarker, foreign}, foreign, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(MarkerToBringForward(cases[i].windows, kOwnClient, cases[i].declined),
                  cases[i].chosen)
            << "case " << i;
    }
}

TEST(AskForEachRunningCopy, NamesTheWindowOfEachCopyAskedAbout) {
    std::vector<std::uint32_t> asked;
    EXPECT_FALSE(AskForEachRunningCopy(
        std::vector{Titled(1, 1, "Editor"), Titled(2, 1, "Calculator"), Titled(3, 2, "Calculator")},
        kOwnClient, [&](const TopLevelWindow& copy) {
            asked.push_back(copy.id);
            return asked.size() < 2;
        }));
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{2, 3}));
}

// Copies on the session bus order themselves there: a starting copy asks about the copies that
// queued before it, found on the screen or on the bus alone, and about every copy and window
// that is not on the bus.
TEST(CopiesOnTheBus, AskedAboutWhenQueuedAheadWhereverTheyAreFound) {
    TopLevelWindow aheadOnScreen = Titled(1, 1, "Calculator");
    aheadOnScreen.isMarker = true;
    aheadOnScreen.busName = ":1.5";
    TopLevelWindow behindOnScreen = Titled(2, 2, "Calculator");
    behindOnScreen.isMarker = true;
    behindOnScreen.busName = ":1.9";
    TopLevelWindow offTheBus = Titled(3, 3, "Calculator");
    offTheBus.isMarker = true;
    const TopLevelWindow foreign = Titled(4, 4, "Calculator");
    const std::vector<TopLevelWindow> screen = {aheadOnScreen, behindOnScreen, offTheBus, foreign};
    const auto ids = [](const CopiesToAsk& copies) {
        std::vector<std::uint32_t> result;
        for (const TopLevelWindow& window : copies.windows)
            result.push_back(window.id);
        return result;
    };

    struct Case {
        const char* what;
        std::vector<TopLevelWindow> windows;
        bool onBus;
        std::vector<std::string> ahead;
        std::vector<std::uint32_t> askedOnScreen;
        std::vector<std::string> askedOnBusAlone;
    };
    const std::vector<Case> cases = {
        {"the copy queued later asks about this one, not the other way round",
         screen,
         true,
         {":1.5"},
         {1, 3, 4},
         {}},
        {"copies on Wayland are on the bus alone, first come first",
         screen,
         true,
         {":1.2", ":1.5", ":1.3"},
         {1, 3, 4},
         {":1.2", ":1.3"}},
        {"the first copy on the bus asks only about what is not on it",
         screen,
         true,
         {},
         {3, 4},
         {}},
        {"without a bus, every window titled alike counts, as before",
         screen,
         false,
         {},
         {1, 2, 3, 4},
         {}},
        {"on Wayland there is no screen to walk", {}, true, {":1.7"}, {}, {":1.7"}},
    };
    for (const Case& c : cases) {
        const CopiesToAsk copies = CopiesAhead(c.windows, c.onBus, c.ahead);
        EXPECT_EQ(ids(copies), c.askedOnScreen) << c.what;
        EXPECT_EQ(copies.busOnly, c.askedOnBusAlone) << c.what;
        EXPECT_EQ(AnyToAsk(copies, kOwnClient),
                  !c.askedOnScreen.empty() || !c.askedOnBusAlone.empty())
            << c.what;
    }
}

}  // namespace
}  // namespace calc::app
