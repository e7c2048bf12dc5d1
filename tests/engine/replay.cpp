#include "replay.h"

#include <sstream>

#include "key_token.h"

namespace calc::testing {

Replay& Replay::Key(const std::string& token) {
    if (CommandOutcome fault = PressToken(token, state, clipboard, &tape)) error = fault;
    return *this;
}

Replay& Replay::Keys(std::string_view tokens) {
    std::istringstream in{std::string(tokens)};
    for (std::string token; in >> token;)
        Key(token);
    return *this;
}

std::string Replay::Shown() const {
    const auto first = state.DisplayText.find_first_not_of(' ');
    return first == std::string::npos ? "" : state.DisplayText.substr(first);
}

std::string Replay::TapeText() const {
    std::string text;
    for (const TapeLine& line : tape.Lines())
        text += FormatTapeLine(line) + "\n";
    return text;
}

Replay Play(std::string_view tokens) {
    Replay replay;
    replay.Keys(tokens);
    return replay;
}

std::string Padded(std::string_view text) {
    std::string padded(text);
    if (padded.size() < DisplayWidth) padded.insert(0, DisplayWidth - padded.size(), ' ');
    return padded;
}

}  // namespace calc::testing
