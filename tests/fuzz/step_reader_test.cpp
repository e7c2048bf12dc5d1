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

TEST(StepReader, TurnsAnyOtherLineIntoTheSameKeyEveryTime) {
    const auto first = Lines("no such key\nanother\n");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(Lines("no such key\nanother"), first);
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
