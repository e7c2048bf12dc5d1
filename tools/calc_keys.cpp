// Drives a fresh calculator engine with key tokens and prints the display after each key.
//
//   calc-keys 1 2 + 3 =          one readable line per token
//   calc-keys --jsonl            one JSON array of tokens per input line, one JSON array out
//
// "clip:TEXT" puts TEXT on the tool's clipboard as another program would.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine.h"

namespace {

constexpr std::string_view kClipPrefix = "clip:";

struct Step {
    std::string key;
    std::optional<std::string> error;
};

bool IsKnownToken(std::string_view token) {
    return token.starts_with(kClipPrefix) || calc::FindCommand(token) != nullptr;
}

// Runs one token; a fault is reported as the error box would show it.
Step Press(calc::EngineState& state, calc::MemoryClipboard& clipboard, const std::string& token) {
    Step step{token, std::nullopt};
    if (token.starts_with(kClipPrefix)) {
        clipboard.SetText(std::string_view(token).substr(kClipPrefix.size()));
        return step;
    }
    step.error = calc::RunCommand(calc::FindCommand(token)->command, state, clipboard);
    return step;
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

nlohmann::json ReplayLine(const std::string& line) {
    nlohmann::json tokens = nlohmann::json::parse(line, nullptr, false);
    if (tokens.is_discarded() || !tokens.is_array())
        return {{"error", "the line is not a JSON array of key tokens"}};
    for (const auto& token : tokens) {
        if (!token.is_string()) return {{"error", "every key token must be a string"}};
        if (!IsKnownToken(token.get<std::string>()))
            return {{"error", "unknown key token: " + token.get<std::string>()}};
    }
    calc::EngineState state;
    calc::MemoryClipboard clipboard;
    nlohmann::json out = nlohmann::json::array();
    for (const auto& token : tokens) {
        const Step step = Press(state, clipboard, token.get<std::string>());
        out.push_back(StepJson(step, state, clipboard));
    }
    return out;
}

int RunJsonLines() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << ReplayLine(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << '\n';
    }
    return 0;
}

int RunArguments(const std::vector<std::string>& tokens) {
    for (const auto& token : tokens) {
        if (!IsKnownToken(token)) {
            std::cerr << "calc-keys: unknown key token: " << token << '\n';
            return 2;
        }
    }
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
        std::cerr << "usage: calc-keys TOKEN...   or   calc-keys --jsonl < lines\n";
        return args.empty() ? 2 : 0;
    }
    return RunArguments(args);
}
