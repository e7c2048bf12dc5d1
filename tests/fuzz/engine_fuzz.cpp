// Presses the keys that a fuzz input stands for on a fresh calculator and checks the engine's
// rules after every key. A broken rule prints the keys that led to it, as a file that replays
// it, and aborts. CALC_FUZZ_TRACE=1 prints every step and the state after it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine.h"
#include "invariants.h"
#include "step_reader.h"

namespace {

using calc::fuzz::EngineChecker;
using calc::fuzz::Step;
using calc::fuzz::StepReader;

bool TraceWanted() {
    static const bool wanted = std::getenv("CALC_FUZZ_TRACE") != nullptr;
    return wanted;
}

// The line that replays a step: a hashed line is written as the token it picked.
std::string StepLine(const Step& step) {
    switch (step.kind) {
        case Step::Kind::Clip:
            return calc::fuzz::EscapeClipText(step.clipText);
        case Step::Kind::Tick:
            return "tick";
        case Step::Kind::Key:
            break;
    }
    return std::string(step.command->token);
}

[[noreturn]] void ReportBrokenRule(std::string_view keys, const std::string& rule,
                                   const EngineChecker& checker, const calc::EngineState& after) {
    std::fprintf(stderr, "\nengine rule broken: %s\n--- keys, one a line ---\n", rule.c_str());
    StepReader replay(keys);
    Step step;
    while (replay.Next(step))
        std::fprintf(stderr, "%s\n", StepLine(step).c_str());
    std::fprintf(stderr, "--- before the last key ---\n%s\n--- after it ---\n%s\n",
                 EngineChecker::Describe(checker.Before()).c_str(),
                 EngineChecker::Describe(EngineChecker::Capture(after)).c_str());
    std::fflush(stderr);
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    calc::EngineState state;
    calc::MemoryClipboard clipboard;
    calc::Tape tape;
    calc::TapeChange change;
    EngineChecker checker;
    StepReader reader(input);
    Step step;
    while (reader.Next(step)) {
        std::string broken;
        std::optional<std::string> fault;
        change = {};
        switch (step.kind) {
            case Step::Kind::Clip:
                clipboard.SetText(step.clipText);
                break;
            case Step::Kind::Tick:
                checker.BeforeKey(state, clipboard);
                calc::StepAverageBlink(state);
                broken = EngineChecker::CheckState(state);
                break;
            case Step::Kind::Key:
                checker.BeforeKey(state, clipboard);
                fault =
                    calc::RunCommandOnTape(step.command->command, state, clipboard, tape, &change);
                broken = checker.AfterKey(step.command->command, state, clipboard, fault);
                if (broken.empty())
                    broken =
                        checker.TapeAfterKey(step.command->command, state, fault, tape, change);
                break;
        }
        if (TraceWanted()) {
            std::fprintf(stderr, "%-12s %s%s%s\n", StepLine(step).c_str(),
                         EngineChecker::Describe(EngineChecker::Capture(state)).c_str(),
                         fault ? " fault: " : "", fault ? fault->c_str() : "");
            for (std::size_t i = tape.Lines().size() - change.added; i < tape.Lines().size(); ++i)
                std::fprintf(stderr, "  tape: %s\n", calc::FormatTapeLine(tape.Lines()[i]).c_str());
        }
        if (!broken.empty()) ReportBrokenRule(reader.Consumed(), broken, checker, state);
    }
    return 0;
}
