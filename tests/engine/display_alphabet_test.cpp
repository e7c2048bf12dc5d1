// The engine's list of the characters its display can show, which the window's font is checked
// against, held to what the engine really shows: every character on the display is in the list,
// and every character in the list is shown by some key sequence, so the list can go stale
// neither way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine.h"
#include "step_reader.h"

namespace calc::testing {
namespace {

using fuzz::Step;
using fuzz::StepReader;

std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(CALC_FUZZ_CORPUS))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects the characters shown and reports any outside the alphabet with the step that showed
// it.
class DisplayWatch {
  public:
    void Look(const EngineState& s, const std::string& where) {
        for (const char c : s.DisplayText) {
            shown_.insert(c);
            EXPECT_NE(DisplayAlphabet.find(c), std::string_view::npos)
                << "'" << c << "' on the display \"" << s.DisplayText << "\" after " << where;
        }
    }
    const std::set<char>& Shown() const { return shown_; }

  private:
    std::set<char> shown_;
};

// Replays one fuzz input as the fuzzer does, looking at the display after every step.
void ReplayCorpusFile(const std::filesystem::path& file, DisplayWatch& watch) {
    const std::string input = FileText(file);
    EngineState state;
    MemoryClipboard clipboard;
    StepReader reader(input);
    Step step;
    for (int number = 1; reader.Next(step); ++number) {
        switch (step.kind) {
            case Step::Kind::Clip:
                clipboard.SetText(step.clipText);
                continue;
            case Step::Kind::Tick:
                StepAverageBlink(state);
                break;
            case Step::Kind::Key:
                RunCommand(step.command->command, state, clipboard);
                break;
        }
        watch.Look(state, file.filename().string() + " step " + std::to_string(number));
    }
}

// Numbers as other programs write them, pasted after a few keys: the engine shows a decimal
// number as it was written and a hexadecimal one in its own form.
const char* const kPastedNumbers[] = {
    "+5",       " 7 ",   "1.5e+3", "-2,5e-3", "12345678901234567890",
    "1f",       "$C0DE", "0x1F",   "-$ff",    "12h",
    "7FFFFFFF", "zz",    "1.5.3",  "",
};

void Press(EngineState& state, MemoryClipboard& clipboard, const std::string& keys) {
    std::istringstream in(keys);
    for (std::string token; in >> token;)
        RunCommand(FindCommand(token)->command, state, clipboard);
}

void PasteEach(DisplayWatch& watch) {
    for (const std::string keys : {"", "7 +", "$ 1", "5 e"}) {
        for (const std::string text : kPastedNumbers) {
            EngineState state;
            MemoryClipboard clipboard;
            Press(state, clipboard, keys);
            clipboard.SetText(text);
            const std::string pasted = "\"" + keys + "\" then pasting \"" + text + "\"";
            Press(state, clipboard, "Ins");
            watch.Look(state, pasted);
            Press(state, clipboard, "Hex");
            watch.Look(state, pasted + " and Hex");
        }
    }
}

TEST(DisplayAlphabetTest, EveryShownCharacterIsInTheAlphabetAndEveryOneIsShown) {
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_FALSE(files.empty()) << "no fuzz corpus in " << CALC_FUZZ_CORPUS;
    DisplayWatch watch;
    for (const auto& file : files)
        ReplayCorpusFile(file, watch);
    PasteEach(watch);

    const std::set<char> alphabet(DisplayAlphabet.begin(), DisplayAlphabet.end());
    std::string neverShown;
    std::set_difference(alphabet.begin(), alphabet.end(), watch.Shown().begin(),
                        watch.Shown().end(), std::back_inserter(neverShown));
    EXPECT_EQ(neverShown, "") << "in the display's alphabet but never shown";
}

}  // namespace
}  // namespace calc::testing
