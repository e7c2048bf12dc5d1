#include "key_token.h"

#include <stdexcept>

namespace calc {
namespace {

constexpr std::string_view kClipPrefix = "clip:";

}  // namespace

std::optional<std::string_view> ClipTokenText(std::string_view token) {
    if (!token.starts_with(kClipPrefix)) return std::nullopt;
    return token.substr(kClipPrefix.size());
}

std::string ClipToken(std::string_view text) {
    std::string token(kClipPrefix);
    token += text;
    return token;
}

bool IsKeyToken(std::string_view token) {
    return ClipTokenText(token) || FindCommand(token) != nullptr;
}

CommandOutcome PressToken(std::string_view token, EngineState& state, MemoryClipboard& clipboard,
                          Tape* tape) {
    if (const auto text = ClipTokenText(token)) {
        clipboard.SetText(*text);
        return std::nullopt;
    }
    const CommandInfo* command = FindCommand(token);
    if (command == nullptr) throw std::invalid_argument("unknown key token: " + std::string(token));
    if (tape != nullptr) return RunCommandOnTape(command->command, state, clipboard, *tape);
    return RunCommand(command->command, state, clipboard);
}

}  // namespace calc
