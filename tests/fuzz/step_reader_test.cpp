#include "step_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc::fuzz {
namespace {

std::vector<std::string> Lines(std::string_view input) {
    std::vector<std::string> lines;
    StepReader reader(input);
    Step step;
    while (reader.Next(step)) {
        switch (step.kind) {
            case Step::Kind::Key:
                lines.emplace_back(step.command->token);
                break;
            case Step::Kind::Clip:
                lines.push_back("clip=" + step.clipText);
                break;
            case Step::Kind::Tick:
                lines.emplace_back("tick");
                break;
        }
    }
    return lines;
}

TEST(StepReader, ReadsKeysClipboardTextsAndTicksOneALine) {
    EXPECT_EQ(Lines("1\n\n+\nclip:a\\nb\ntick\nArcSin\n="),
              (std::vector<std::string>{"1", "+", "clip=a\nb", "tick", "ArcSin", "="}));
}

// The key a line stands for is fixed by its bytes alone, in every run and on every machine, so
// that a finding replays as it was found. These two are pinned: a change of the hash or of the
// order of the commands changes what the corpus's lines press.
TEST(StepReader, TurnsAnyOtherLineIntoTheSameKeyEveryTime) {
    EXPECT_EQ(Lines("no such key\nanother\n"), (std::vector<std::string>{"Euler", "Del"}));
    EXPECT_EQ(Lines("another\nno such key"), (std::vector<std::string>{"Del", "Euler"}));
}

TEST(StepReader, ConsumedInputReplaysTheStepsRead) {
    StepReader reader("7\nx\n9\n");
    Step step;
    ASSERT_TRUE(reader.Next(step));
    ASSERT_TRUE(reader.Next(step));
    EXPECT_EQ(reader.Consumed(), "7\nx\n");
}

TEST(ClipText, UnescapesOnlyTheEscapesItKnows) {
    const struct {
        std::string_view escaped;
        std::string text;
    } cases[] = {
        {"3.25", "3.25"},
        {"a\\nb\\r\\t", "a\nb\r\t"},
        {"\\0x", std::string("\0x", 2)},
        {"\\x41\\x7a", "Az"},
        {"\\\\n", "\\n"},
        {"\\q", "\\q"},
        {"\\x4", "\\x4"},
        {"\\xG1", "\\xG1"},
        {"end\\", "end\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnescapeClipText(c.escaped), c.text) << c.escaped;
}

TEST(ClipText, EveryByteSurvivesEscapingAndReading) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string line = EscapeClipText(all + "\\n");
    ASSERT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(Lines(line + "\n"), (std::vector<std::string>{"clip=" + all + "\\n"}));
}

}  // namespace
}  // namespace calc::fuzz
