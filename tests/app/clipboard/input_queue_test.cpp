// The order in which the window's input is applied while a paste holds it: a table of short
// scripts, each a few inputs run through the queue, and the order in which their handlers ran.
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "answer_box.h"
#include "input_queue.h"

namespace calc::app {
namespace {

// A queue and the log of what its handlers did, one letter or word each, in order.
struct Script {
    InputQueue queue;
    std::string log;

    void Note(const std::string& what) { log += log.empty() ? what : ' ' + what; }
    // An input whose handler only notes its name.
    void Plain(const std::string& name) {
        queue.Run([this, name] { Note(name); });
    }
    // A paste: its handler holds the queue until Release.
    void Paste(const std::string& name) {
        queue.Run([this, name] {
            Note(name);
            queue.Hold();
        });
    }
    void Release(const std::string& note) {
        Note(note);
        queue.Release();
    }
};

struct QueueCase {
    const char* name;
    std::function<void(Script&)> play;
    const char* expected;
};

const QueueCase kCases[] = {
    {"runs at once when nothing is held",
     [](Script& s) {
         s.Plain("a");
         s.Note("|");
         s.Plain("b");
     },
     "a | b"},
    {"a hold keeps later input until its release, in the order it came",
     [](Script& s) {
         s.Paste("paste");
         s.Plain("a");
         s.Plain("b");
         s.Release("released");
         s.Plain("c");
     },
     "paste released a b c"},
    {"a release inside the holding handler lets the rest run at once",
     [](Script& s) {
         // As a paste whose text is there before its fetch returns.
         s.queue.Run([&s] {
             s.Note("paste");
             s.queue.Hold();
             s.Release("released");
         });
         s.Plain("a");
     },
     "paste released a"},
    {"a release inside a later handler goes on with the rest",
     [](Script& s) {
         s.Paste("paste");
         s.Plain("a");
         s.Plain("b");
         s.queue.Run([&s] { s.Note("c"); });
         s.Release("released");
     },
     "paste released a b c"},
    {"a second paste in the drain holds what follows again",
     [](Script& s) {
         s.Paste("paste1");
         s.Plain("a");
         s.Paste("paste2");
         s.Plain("b");
         s.Release("released1");
         s.Release("released2");
     },
     "paste1 released1 a paste2 released2 b"},
    {"a run during a handler comes after that handler, not inside it",
     [](Script& s) {
         s.queue.Run([&s] {
             s.Note("a<");
             s.Plain("inner");
             s.Note(">a");
         });
         s.Plain("b");
     },
     "a< >a inner b"},
    {"a run during a handler of the drain comes after the input already waiting",
     [](Script& s) {
         s.Paste("paste");
         s.queue.Run([&s] {
             s.Note("a");
             s.Plain("inner");
         });
         s.Plain("b");
         s.Release("released");
     },
     "paste released a b inner"},
    {"a modal box during a drain: the rest waits until it is closed",
     [](Script& s) {
         s.Paste("paste");
         s.queue.Run([&s] {
             s.Note("box<");
             tests::WhenBoxOpens([&s](QMessageBox&) {
                 // Input that comes while the box is open waits too.
                 s.Note("open");
                 s.Plain("during");
             });
             QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("fault"));
             box.exec();
             s.Note(">box");
         });
         s.Plain("b");
         s.Release("released");
     },
     "paste released box< open >box b during"},
};

void PrintTo(const QueueCase& c, std::ostream* out) {
    *out << c.name;
}

class InputQueueTest : public ::testing::TestWithParam<QueueCase> {};

TEST_P(InputQueueTest, AppliesInputInOrder) {
    Script script;
    GetParam().play(script);
    EXPECT_EQ(script.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, InputQueueTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
}  // namespace calc::app
