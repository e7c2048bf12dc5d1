#include "window_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        return AskForEachRunningCopy(windows, kOwnClient, [this] {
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
        {"Calculator v. 1.7", false},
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
    EXPECT_TRUE(walk.Run({Titled(1, 1, "Calculator v. 1.7", 2), Titled(2, 1, "Terminal"),
                          TopLevelWindow{.id = 3, .client = 2}, Titled(4, 2, "Calculator", 9),
                          Titled(5, kOwnClient, "Calculator")}));
    EXPECT_EQ(walk.questions, 0);
}

TEST(AskForEachRunningCopy, AsksOnceForEveryRunningCopy) {
    Walk walk;
    EXPECT_TRUE(walk.Run({
        Titled(1, 1, "Calculator"), Titled(2, 1, "Calculator v. 1.7", 1), Titled(3, 2, "Editor"),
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

}  // namespace
}  // namespace calc::app
