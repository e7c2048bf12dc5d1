// Drives a fresh calculator engine with key tokens and prints the display after each key.
//
//   calc-keys 1 2 + 3 =          one readable line per token
//   calc-keys --jsonl            one JSON array of tokens per input line, one JSON array out,
//                                written key by key
//   calc-keys --tape 2 + 3 =     the tape of the keys: a line for each step computed
//
// "clip:TEXT" puts TEXT on the tool's clipboard as another program would.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine.h"
#include "key_token.h"

namespace {

struct Step {
    std::string key;
    std::optional<std::string> error;
};

// Runs one token; a fault is reported as the error box would show it.
Step Press(calc::EngineState& state, calc::MemoryClipboard& clipboard, const std::string& token) {
    return {token, calc::PressToken(token, state, clipboard)};
}

const char* ColourName(calc::DisplayColour colour) {
    return colour == calc::DisplayColour::Lime ? "lime" : "green";
}

// Sign and exponent, then the significand: the 80 bits as 20 hexadecimal digits.
std::string ExtendedBits(calc::Extended value) {
    unsigned char bytes[sizeof(calc::Extended)] = {};
    std::memcpy(bytes, &value, sizeof value);
    char text[21];
    std::uint16_t signExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    std::snprintf(text, sizeof text, "%04X%016llX", signExponent,
                  static_cast<unsigned long long>(significand));
    return text;
}

nlohmann::json StepJson(const Step& step, const calc::EngineState& s,
                        const calc::MemoryClipboard& clipboard) {
    auto bytes = [](const std::string& text) {
        // Engine texts are bytes; show invalid UTF-8 with replacement characters.
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    return {
        {"key", step.key},
        {"display", nlohmann::json::parse(bytes(s.DisplayText))},
        {"colour", ColourName(s.Colour)},
        {"error", step.error ? nlohmann::json(*step.error) : nlohmann::json(nullptr)},
        {"clipboard", nlohmann::json::parse(bytes(clipboard.Text()))},
        {"Accumulator", ExtendedBits(s.Accumulator)},
        {"Operand", ExtendedBits(s.Operand)},
        {"MemoryValue", ExtendedBits(s.MemoryValue)},
        {"PendingOp", s.PendingOp},
        // The flags print as 0 and 1.
        {"OperatorPressed", int{s.OperatorPressed}},
        {"ResultShown", int{s.ResultShown}},
        {"RadianMode", int{s.RadianMode}},
        {"AverageState", s.AverageState},
        {"AverageCount", s.AverageCount},
    };
}

std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// One line's answer, written as it is produced: the array of the states after each key, or an
// object with an error. A line that fails on its way ends with such an object, so that what was
// written stays one JSON value; the line after it is replayed as always.
class LineAnswer {
  public:
    explicit LineAnswer(std::ostream& out) : out_(out) {}

    void Step(const nlohmann::json& state) {
        const std::string text = Dump(state);
        out_ << (opened_ ? "," : "[") << text;
        opened_ = true;
    }

    void Error(const std::string& message) {
        if (opened_) out_ << ',';
        out_ << Dump({{"error", message}});
        error_ = true;
    }

    // Ends the line: the closing bracket of the array, if one was opened.
    void Finish() {
        if (opened_) {
            out_ << ']';
        } else if (!error_) {
            out_ << "[]";
        }
        out_ << '\n';
    }

  private:
    std::ostream& out_;
    bool opened_ = false;
    bool error_ = false;
};

std::string FailureText(const std::exception& failure) {
    return dynamic_cast<const std::bad_alloc*>(&failure) != nullptr ? "out of memory"
                                                                    : failure.what();
}

void ReplayLine(std::string& line, LineAnswer& answer) {
    nlohmann::json tokens = nlohmann::json::parse(line, nullptr, false);
    // The tokens hold the line now; a line of megabytes is not kept twice.
    std::string().swap(line);
    if (tokens.is_discarded() || !tokens.is_array())
        return answer.Error("the line is not a JSON array of key tokens");
    for (const auto& token : tokens) {
        if (!token.is_string()) return answer.Error("every key token must be a string");
        if (!calc::IsKeyToken(token.get<std::string>()))
            return answer.Error("unknown key token: " + token.get<std::string>());
    }
    calc::EngineState state;
    calc::MemoryClipboard clipboard;
    std::size_t key = 0;
    try {
        for (const auto& token : tokens) {
            ++key;
            const Step step = Press(state, clipboard, token.get<std::string>());
            answer.Step(StepJson(step, state, clipboard));
        }
    } catch (const std::exception& failure) {
        answer.Error("key " + std::to_string(key) + ": " + FailureText(failure) +
                     "; the rest of the line is not replayed");
    }
}

// After a line that could not be read: skips the rest of it. False when the input is broken.
bool SkipRestOfLine() {
    std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return !std::cin.bad();
}

int RunJsonLines() {
    for (std::string line;;) {
        LineAnswer answer(std::cout);
        if (std::getline(std::cin, line)) {
            try {
                ReplayLine(line, answer);
            } catch (const std::exception& failure) {
                answer.Error(FailureText(failure) + " reading the line");
            }
        } else if (std::cin.bad() && SkipRestOfLine()) {
            // The stream gives up on a line that does not fit in memory.
            std::string().swap(line);
            answer.Error("the line does not fit in memory");
        } else {
            break;
        }
        answer.Finish();
    }
    return std::cin.bad() ? 1 : 0;
}

bool AllKeyTokens(const std::vector<std::string>& tokens) {
    for (const auto& token : tokens) {
        if (!calc::IsKeyToken(token)) {
            std::cerr << "calc-keys: unknown key token: " << token << '\n';
            return false;
        }
    }
    return true;
}

int RunTape(const std::vector<std::string>& tokens) {
    if (!AllKeyTokens(tokens)) return 2;
    calc::EngineState state;
    calc::MemoryClipboard clipboard;
    calc::Tape tape;
    for (const auto& token : tokens)
        calc::PressToken(token, state, clipboard, &tape);
    for (const calc::TapeLine& line : tape.Lines())
        std::printf("%s\n", calc::FormatTapeLine(line).c_str());
    return 0;
}

int RunArguments(const std::vector<std::string>& tokens) {
    if (!AllKeyTokens(tokens)) return 2;
    calc::EngineState state;
    calc::MemoryClipboard clipboard;
    for (const auto& token : tokens) {
        const Step step = Press(state, clipboard, token);
        std::printf("%-8s |%s| %s", token.c_str(), state.DisplayText.c_str(),
                    ColourName(state.Colour));
        if (step.error) std::printf("  error: %s", step.error->c_str());
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--jsonl") return RunJsonLines();
    if (args.empty() || args[0] == "--help") {
        std::cerr << "usage: calc-keys TOKEN...   or   calc-keys --tape TOKEN...   or   "
                     "calc-keys --jsonl < lines\n";
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--tape") return RunTape({args.begin() + 1, args.end()});
    return RunArguments(args);
}
