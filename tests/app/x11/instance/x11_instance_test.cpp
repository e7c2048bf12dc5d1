// The single-instance check against a real X server (the test runs under Xvfb): markers held by
// other processes, the question box, and the windows a window manager would list.
#include <gtest/gtest.h>

#include <QtGui/qguiapplication_platform.h>
#include <signal.h>
#include <xcb/xcb.h>
#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc_project.h"
#include "holder_process.h"
#include "question_answerer.h"
#include "single_instance.h"
#include "window_walk.h"
#include "x11_windows.h"

namespace calc::app {
namespace {

xcb_connection_t* ToolkitConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

class X11Instance : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(ToolkitConnection(), nullptr) << "the test needs the xcb platform";
        connection_ = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(connection_), 0);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    void TearDown() override {
        xcb_delete_property(connection_, root_, Atom("_NET_CLIENT_LIST"));
        Sync();
        xcb_disconnect(connection_);
    }

    xcb_atom_t Atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection_,
                xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)),
                                name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // Waits until the server has carried out this connection's requests.
    void Sync() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_window_t CreateWindow(xcb_window_t parent) {
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, parent, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }
    void SetText(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                 const std::string& text) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                            static_cast<std::uint32_t>(text.size()), text.data());
    }
    void SetWindows(xcb_window_t window, xcb_atom_t property,
                    const std::vector<xcb_window_t>& values) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_WINDOW,
                            32, static_cast<std::uint32_t>(values.size()), values.data());
    }
    xcb_window_t CreateTitledWindow(xcb_window_t parent, const std::string& title) {
        const xcb_window_t window = CreateWindow(parent);
        SetText(window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), title);
        SetText(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title);
        return window;
    }

    // The windows of running copies that a walk over the screen finds, as seen from
    // `connection`, counting also those of the walking program itself.
    std::vector<std::uint32_t> RunningCopyWindows(xcb_connection_t* connection) {
        constexpr std::uint32_t kServer = 0;  // makes no top-level windows
        std::vector<std::uint32_t> copies;
        for (const TopLevelWindow& window : ListTopLevelWindows(connection)) {
            if (IsRunningCopy(window, kServer)) copies.push_back(window.id);
        }
        return copies;
    }

    std::optional<std::string> Text(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024),
                nullptr),
            &std::free);
        if (!reply || reply->type != type) return std::nullopt;
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }
    std::optional<std::uint32_t> Word(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, property, type, 0, 1),
                                   nullptr),
            &std::free);
        if (!reply || reply->type != type || xcb_get_property_value_length(reply.get()) != 4) {
            return std::nullopt;
        }
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }

    // The client messages that reached this connection's windows so far.
    std::vector<xcb_client_message_event_t> ClientMessages() {
        Sync();
        std::vector<xcb_client_message_event_t> messages;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                messages.push_back(*reinterpret_cast<xcb_client_message_event_t*>(event));
            }
            std::free(event);
        }
        return messages;
    }

    // The holders in the order in which a walk over the screen finds their copies.
    std::vector<Holder*> InWalkOrder(const std::vector<std::unique_ptr<Holder>>& holders) {
        std::vector<Holder*> ordered;
        for (std::uint32_t window : RunningCopyWindows(connection_)) {
            const auto pid = Word(window, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
            for (const auto& holder : holders) {
                if (pid == static_cast<std::uint32_t>(holder->pid()))
                    ordered.push_back(holder.get());
            }
        }
        return ordered;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

TEST_F(X11Instance, WithNoCopyRunningNothingIsAsked) {
    QuestionAnswerer answerer;
    EXPECT_TRUE(StartBesideRunningCopies());
    EXPECT_TRUE(answerer.boxes().empty());
}

TEST_F(X11Instance, ARunningCopyIsFoundByAnUnmappedUnownedWindowTitledCalculator) {
    const auto holders = StartHolders(1);
    const std::vector<std::uint32_t> copies = RunningCopyWindows(connection_);
    ASSERT_EQ(copies.size(), 1U);
    const xcb_window_t marker = copies.front();

    EXPECT_EQ(Text(marker, XCB_ATOM_WM_NAME, XCB_ATOM_STRING), "Calculator");
    EXPECT_EQ(Text(marker, Atom("_NET_WM_NAME"), Atom("UTF8_STRING")), "Calculator");
    EXPECT_EQ(Word(marker, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW), std::nullopt);
    EXPECT_EQ(Word(marker, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL),
              static_cast<std::uint32_t>(holders.front()->pid()));
    EXPECT_EQ(Word(marker, Atom("_CALCULATOR_MARKER"), XCB_ATOM_CARDINAL), 1U);

    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, marker),
                                        nullptr),
        &std::free);
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->map_state, XCB_MAP_STATE_UNMAPPED);

    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, marker), nullptr),
        &std::free);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->parent, root_);
}

TEST_F(X11Instance, ASecondCopyAsksAndStartsOnlyAfterYes) {
    const auto holders = StartHolders(1);
    const struct {
        Answer answer;
        bool starts;
    } cases[] = {{Answer::No, false}, {Answer::Yes, true}, {Answer::Escape, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        QuestionAnswerer answerer({c.answer});
        EXPECT_EQ(StartBesideRunningCopies() != nullptr, c.starts);
        ASSERT_EQ(answerer.boxes().size(), 1U);
        const QuestionAnswerer::Box& box = answerer.boxes().front();
        EXPECT_EQ(box.text, "Calculator already started. Start one more?");
        EXPECT_TRUE(box.title.isEmpty());
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(box.yesIsDefault);
    }
}

TEST_F(X11Instance, TwoRunningCopiesAskTwiceAndANoAtTheSecondStillRefuses) {
    const auto holders = StartHolders(2);
    struct Case {
        std::vector<Answer> answers;
        bool starts;
        std::size_t questions;
    };
    const std::vector<Case> cases = {
        {{Answer::Yes, Answer::Yes}, true, 2},
        {{Answer::Yes, Answer::No}, false, 2},
        {{Answer::No}, false, 1},
    };
    for (const Case& c : cases) {
        QuestionAnswerer answerer(c.answers);
        EXPECT_EQ(StartBesideRunningCopies() != nullptr, c.starts)
            << c.answers.size() << " answers";
        EXPECT_EQ(answerer.boxes().size(), c.questions) << c.answers.size() << " answers";
    }
}

TEST_F(X11Instance, ACopyShowingItsWindowIsAskedAboutOnce) {
    // The toolkit may title hidden windows of its own after the application as well.
    const auto holders = StartHolders(2, HolderKind::kShownWindow);
    QuestionAnswerer answerer({Answer::Yes, Answer::Yes});
    EXPECT_TRUE(StartBesideRunningCopies());
    EXPECT_EQ(answerer.boxes().size(), 2U);
}

TEST_F(X11Instance, TheOwnMarkerIsNeverCounted) {
    InstanceMarker own;
    ASSERT_EQ(RunningCopyWindows(ToolkitConnection()).size(), 1U) << "the marker was not created";
    {
        QuestionAnswerer answerer;
        EXPECT_TRUE(StartBesideRunningCopies());
        EXPECT_TRUE(answerer.boxes().empty());
    }
    const auto holders = StartHolders(1);
    QuestionAnswerer answerer({Answer::Yes});
    EXPECT_TRUE(StartBesideRunningCopies());
    EXPECT_EQ(answerer.boxes().size(), 1U);
}

TEST_F(X11Instance, AMarkerLastsAsLongAsItsOwner) {
    Holder holder;
    ASSERT_EQ(holder.ReadLine(), "ready");
    ASSERT_EQ(RunningCopyWindows(connection_).size(), 1U);
    holder.Send("drop");
    ASSERT_EQ(holder.ReadLine(), "dropped");
    EXPECT_TRUE(RunningCopyWindows(connection_).empty());
}

TEST_F(X11Instance, TitlesComeFromEitherNamePropertyAndAreReadUpToTheLimit) {
    const xcb_atom_t netWmName = Atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const xcb_window_t legacyNameOnly = CreateWindow(root_);
    SetText(legacyNameOnly, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Calculator");
    const xcb_window_t utf8NameWins = CreateWindow(root_);
    SetText(utf8NameWins, netWmName, utf8, CALC_WINDOW_TITLE);
    SetText(utf8NameWins, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Calculator");
    const xcb_window_t utf8NameOnly = CreateWindow(root_);
    SetText(utf8NameOnly, netWmName, utf8, "Calculator");
    const std::string longTitle = "Calculator" + std::string(300, '.');
    const xcb_window_t longTitled = CreateTitledWindow(root_, longTitle);
    const xcb_window_t owned = CreateTitledWindow(root_, "Calculator");
    SetWindows(owned, XCB_ATOM_WM_TRANSIENT_FOR, {legacyNameOnly});
    const xcb_window_t lowerCase = CreateTitledWindow(root_, "calculator");
    Sync();

    std::vector<std::uint32_t> expected = {legacyNameOnly, utf8NameOnly};
    std::vector<std::uint32_t> copies = RunningCopyWindows(connection_);
    std::sort(expected.begin(), expected.end());
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, expected);

    const std::vector<TopLevelWindow> windows = ListTopLevelWindows(connection_);
    const auto listed = [&](xcb_window_t id) {
        return std::find_if(windows.begin(), windows.end(),
                            [id](const TopLevelWindow& w) { return w.id == id; });
    };
    ASSERT_NE(listed(longTitled), windows.end());
    EXPECT_EQ(listed(longTitled)->title, longTitle.substr(0, kTitleBufferSize));
    ASSERT_NE(listed(owned), windows.end());
    EXPECT_EQ(listed(owned)->owner, legacyNameOnly);
    ASSERT_NE(listed(lowerCase), windows.end());
    EXPECT_EQ(listed(lowerCase)->title, "calculator");
}

TEST_F(X11Instance, ClientWindowsOfAWindowManagerAreFoundOnceEach) {
    const auto holders = StartHolders(1);
    const std::vector<std::uint32_t> markers = RunningCopyWindows(connection_);
    ASSERT_EQ(markers.size(), 1U);
    // A window manager reparents a shown window into a frame of its own, which has no title.
    const xcb_window_t frame = CreateWindow(root_);
    const xcb_window_t framedCopy = CreateTitledWindow(frame, "Calculator");
    const xcb_window_t framedOther = CreateTitledWindow(frame, CALC_WINDOW_TITLE);
    CreateTitledWindow(frame, "Calculator");  // not a listed client
    // The unmapped marker stays a child of the root, and is listed as well here.
    SetWindows(root_, Atom("_NET_CLIENT_LIST"), {framedCopy, framedOther, markers.front()});
    Sync();

    std::vector<std::uint32_t> expected = {framedCopy, markers.front()};
    std::vector<std::uint32_t> copies = RunningCopyWindows(connection_);
    std::sort(expected.begin(), expected.end());
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, expected);

    QuestionAnswerer answerer({Answer::Yes, Answer::Yes});
    EXPECT_TRUE(StartBesideRunningCopies());
    EXPECT_EQ(answerer.boxes().size(), 2U);
}

TEST_F(X11Instance, NoAsksTheCopyItWasAskedAboutToShowItsWindow) {
    const auto holders = StartHolders(2);
    const std::vector<Holder*> walk = InWalkOrder(holders);
    ASSERT_EQ(walk.size(), 2U);
    struct Case {
        std::vector<Answer> answers;
        std::size_t shownCopy;
    };
    for (const Case& c : {Case{{Answer::No}, 0}, Case{{Answer::Yes, Answer::No}, 1},
                          Case{{Answer::Yes, Answer::Escape}, 1}}) {
        QuestionAnswerer answerer(c.answers);
        EXPECT_FALSE(StartBesideRunningCopies());
        for (std::size_t i = 0; i < walk.size(); ++i) {
            // The answers here are given by the program, at no time of the user's.
            const std::vector<std::uint32_t> expected =
                i == c.shownCopy ? std::vector<std::uint32_t>{XCB_CURRENT_TIME}
                                 : std::vector<std::uint32_t>{};
            EXPECT_EQ(walk[i]->ShowRequests(expected.size()), expected)
                << "copy " << i << " after " << c.answers.size() << " answers";
        }
    }
    // Yes to every question asks no one to show anything.
    QuestionAnswerer answerer({Answer::Yes, Answer::Yes});
    EXPECT_TRUE(StartBesideRunningCopies());
    for (Holder* holder : walk)
        EXPECT_TRUE(holder->ShowRequests().empty());
}

TEST_F(X11Instance, AForeignWindowTitledCalculatorIsAskedAboutButGetsNoRequest) {
    // As xcalc's window is: unowned, shown and titled "Calculator", with nothing of ours on it.
    const xcb_window_t foreign = CreateTitledWindow(root_, "Calculator");
    xcb_map_window(connection_, foreign);
    Sync();
    {
        QuestionAnswerer answerer({Answer::No});
        EXPECT_FALSE(StartBesideRunningCopies());
        EXPECT_EQ(answerer.boxes().size(), 1U);
        EXPECT_TRUE(ClientMessages().empty());
    }
    // Beside a real copy, whichever is asked about first, only the real copy is asked to show.
    const auto holders = StartHolders(1);
    for (const std::vector<Answer>& answers :
         {std::vector{Answer::No}, std::vector{Answer::Yes, Answer::No}}) {
        QuestionAnswerer answerer(answers);
        EXPECT_FALSE(StartBesideRunningCopies());
        EXPECT_EQ(answerer.boxes().size(), answers.size());
        EXPECT_EQ(holders.front()->ShowRequests(1).size(), 1U) << answers.size() << " answers";
        EXPECT_TRUE(ClientMessages().empty()) << answers.size() << " answers";
    }
}

TEST_F(X11Instance, ACopyThatDoesNotAnswerDoesNotHoldUpTheDeclinedCopy) {
    Holder holder;
    ASSERT_EQ(holder.ReadLine(), "ready");
    ASSERT_EQ(kill(holder.pid(), SIGSTOP), 0);
    {
        // Returns at once, though the running copy reads nothing.
        QuestionAnswerer answerer({Answer::No});
        EXPECT_FALSE(StartBesideRunningCopies());
    }
    ASSERT_EQ(kill(holder.pid(), SIGCONT), 0);
    EXPECT_EQ(holder.ShowRequests(1).size(), 1U) << "the request was lost meanwhile";
}

TEST_F(X11Instance, CopiesStartedAtTheSameInstantFindEachOther) {
    constexpr int kCopies = 6;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        const auto copies = StartHolders(kCopies, HolderKind::kStartCheck);
        for (const auto& copy : copies)
            copy->Send("go");
        std::vector<Holder*> started;
        int declined = 0;
        for (const auto& copy : copies) {
            const std::string outcome = copy->ReadLine();
            if (outcome == "started") started.push_back(copy.get());
            if (outcome == "declined") ++declined;
        }
        ASSERT_EQ(started.size(), 1U) << "round " << round;
        EXPECT_EQ(declined, kCopies - 1) << "round " << round;
        // Every copy that was declined asked the one that started to show its window.
        const auto declinedCopies = static_cast<std::size_t>(kCopies - 1);
        EXPECT_EQ(started.front()->ShowRequests(declinedCopies).size(), declinedCopies)
            << "round " << round;
    }
}

}  // namespace
}  // namespace calc::app

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
