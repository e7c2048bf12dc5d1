// The display-text helpers of the rules, and how a key reads the display.

#include <algorithm>

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

std::string_view Stripped(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string Padded(std::string text) {
    if (text.size() < DisplayWidth) text.insert(0, DisplayWidth - text.size(), ' ');
    return text;
}

std::string Appended(std::string text, char c) {
    if (text.size() == DisplayWidth) text.erase(0, 1);
    text += c;
    return Padded(std::move(text));
}

bool EndsWith(std::string_view text, char c) {
    return !text.empty() && text.back() == c;
}

bool IsTypedCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == ',' || c == 'e' || c == '-' ||
           c == '$' || c == 'h';
}

// With the point the clipboard carries. The text ends at its first NUL, and the line end of a
// copied line does not count.
bool IsTypeable(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    const std::string_view body = Stripped(text);
    return std::count(body.begin(), body.end(), '.') <= 1 &&
           std::all_of(body.begin(), body.end(),
                       [](char c) { return IsTypedCharacter(c) || c == '.'; });
}

bool IsSignOfMinus(const Snapshot& b) {
    return b.DisplayText.empty() || b.DisplayText.back() == 'e' || b.OperatorPressed;
}

Reading ReadingFor(const CommandInfo& key, const Snapshot& b) {
    Reading r;
    r.x0 = b.X;
    r.y0 = b.Y;
    r.resultShown0 = b.ResultShown;
    switch (key.group) {
        case CommandGroup::Operator:
            r.resultShown0 = false;
            r.intoOperand = b.PendingOp != opNone;
            if (key.command == Command::Minus) {
                // A text that ends with "-" is a sign with no number yet: nothing is read.
                r.reads = !IsSignOfMinus(b) && !EndsWith(b.DisplayText, '-');
            } else {
                const PendingOpCode code = key.operation;
                const bool startsAfresh =
                    code == opPower || code == opLogBase || code == opIntDiv || code == opIntMod;
                if (startsAfresh && b.ResultShown) r.x0 = r.y0 = 0;
                r.reads = true;
            }
            break;
        case CommandGroup::Result:
            r.reads = true;
            r.intoOperand = !b.ResultShown && b.PendingOp != opNone;
            break;
        case CommandGroup::Function:
            r.reads = true;
            break;
        case CommandGroup::Memory:
            r.reads = key.command == Command::MemoryAdd || key.command == Command::MemorySubtract;
            break;
        case CommandGroup::Entry:
        case CommandGroup::Erase:
        case CommandGroup::Constant:
        case CommandGroup::Hex:
        case CommandGroup::Average:
        case CommandGroup::AngleUnit:
        case CommandGroup::Clipboard:
            break;
    }
    if (r.reads) {
        EngineState scratch;
        scratch.DisplayText = b.DisplayText;
        NormalizeEntry(scratch);
        r.normalized = std::move(scratch.DisplayText);
        r.value = ParseExtended(r.normalized);
    }
    return r;
}

}  // namespace calc::fuzz
