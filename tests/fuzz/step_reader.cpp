#include "step_reader.h"

#include <cstdint>

#include "key_token.h"

namespace calc::fuzz {

namespace {

constexpr std::string_view kTick = "tick";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const CommandInfo& CommandByHash(std::string_view line) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : line)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return kCommands[hash % kCommands.size()];
}

}  // namespace

std::string UnescapeClipText(std::string_view escaped) {
    std::string text;
    text.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c != '\\' || i + 1 == escaped.size()) {
            text += c;
            continue;
        }
        const char next = escaped[i + 1];
        switch (next) {
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case '0':
                text += '\0';
                break;
            case '\\':
                text += '\\';
                break;
            case 'x':
                if (i + 3 < escaped.size() && HexValue(escaped[i + 2]) >= 0 &&
                    HexValue(escaped[i + 3]) >= 0) {
                    text +=
                        static_cast<char>(HexValue(escaped[i + 2]) * 16 + HexValue(escaped[i + 3]));
                    i += 2;
                    break;
                }
                [[fallthrough]];
            default:
                text += c;  // not an escape: the backslash stands for itself
                continue;
        }
        ++i;
    }
    return text;
}

std::string EscapeClipText(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (byte < 0x20 || byte >= 0x7F) {
            escaped += "\\x";
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 15];
        } else {
            escaped += c;
        }
    }
    return ClipToken(escaped);
}

bool StepReader::Next(Step& step) {
    while (offset_ < input_.size()) {
        const std::size_t end = input_.find('\n', offset_);
        const std::size_t lineEnd = end == std::string_view::npos ? input_.size() : end;
        const std::string_view line = input_.substr(offset_, lineEnd - offset_);
        offset_ = end == std::string_view::npos ? input_.size() : end + 1;
        if (line.empty()) continue;

        step.command = nullptr;
        step.clipText.clear();
        if (const auto clipText = ClipTokenText(line)) {
            step.kind = Step::Kind::Clip;
            step.clipText = UnescapeClipText(*clipText);
        } else if (line == kTick) {
            step.kind = Step::Kind::Tick;
        } else {
            step.kind = Step::Kind::Key;
            const CommandInfo* command = FindCommand(line);
            step.command = command != nullptr ? command : &CommandByHash(line);
        }
        return true;
    }
    return false;
}

}  // namespace calc::fuzz
