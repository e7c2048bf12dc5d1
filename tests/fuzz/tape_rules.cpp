// The lines a key writes on the tape.

#include <optional>

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

namespace {

// The kind of line each group of keys writes; nothing for the keys that compute nothing.
std::optional<TapeKind> KindOf(const CommandInfo& key) {
    switch (key.group) {
        case CommandGroup::Operator:
            return TapeKind::Fold;
        case CommandGroup::Result:
            return key.command == Command::Equals ? TapeKind::Fold : TapeKind::Percent;
        case CommandGroup::Function:
        case CommandGroup::Hex:
            return TapeKind::Function;
        case CommandGroup::Constant:
            return TapeKind::Constant;
        case CommandGroup::Memory:
            return TapeKind::Memory;
        case CommandGroup::Erase:
            return key.command == Command::Delete ? std::optional(TapeKind::Memory) : std::nullopt;
        case CommandGroup::Average:
            return TapeKind::Average;
        case CommandGroup::Entry:
        case CommandGroup::AngleUnit:
        case CommandGroup::Clipboard:
            break;
    }
    return std::nullopt;
}

// Whether the key must have computed, and so written its line.
bool MustWrite(const KeyContext& k) {
    const Snapshot& b = k.before;
    const Reading& r = k.reading;
    switch (k.key.group) {
        case CommandGroup::Function:
            return !r.Failed();
        case CommandGroup::Constant:
            return true;
        case CommandGroup::Operator:
            if (k.key.command == Command::Minus && IsSignOfMinus(b)) return false;
            // On two zeros the entry stays on show, and nothing computed is shown.
            if (k.after.Accumulator == 0 && k.after.Operand == 0) return false;
            return b.PendingOp != opNone && !r.Failed();
        case CommandGroup::Result:
            return k.key.command == Command::Equals && b.PendingOp != opNone && !r.Failed();
        default:
            return false;
    }
}

std::string Formatted(Extended value) {
    return std::string(Stripped(FormatValue(value)));
}

// The operands of a fold or a percent are the registers the engine completed the operation with:
// the number on show for the one read, the other as the formatter shows it.
void ExpectOperands(Verdict& v, const KeyContext& k, const TapeLine& line) {
    const Reading& r = k.reading;
    const std::string shown(Stripped(k.before.DisplayText));
    if (k.before.DisplayText.size() > DisplayWidth) return;
    if (r.intoOperand) {
        v(line.first == Formatted(r.x0), "the tape line's first operand is not X");
        v(line.second == (r.reads ? shown : Formatted(r.y0)),
          "the tape line's second operand is not the number read");
    } else {
        v(line.first == shown, "the tape line's first operand is not the number read");
        v(line.second == Formatted(r.y0), "the tape line's second operand is not Y");
    }
}

void ExpectLine(Verdict& v, const KeyContext& k, const TapeLine& line,
                const std::optional<std::string>& fault) {
    v(KindOf(k.key) == line.kind, "the tape line is of another kind than its key");
    if (line.kind == TapeKind::Fold || line.kind == TapeKind::Percent) ExpectOperands(v, k, line);
    if (fault) {
        v(line.fault == *fault && line.result.empty(),
          "the tape line of a fault does not give the fault's text");
        return;
    }
    if (!v(line.fault.empty() && !line.result.empty(), "the tape line has no result")) return;
    if (line.kind == TapeKind::Memory) {
        v(line.result == Stripped(FormatValue(k.after.MemoryValue)),
          "the tape line of a memory key is not the register");
    } else {
        v(line.result == Stripped(k.after.DisplayText),
          "the tape line's result is not what the display shows");
    }
    // The argument of a function is the number on show before it.
    if (line.kind == TapeKind::Function && k.before.DisplayText.size() <= DisplayWidth)
        v(line.first == Stripped(k.before.DisplayText),
          "the tape line's argument is not what the display showed");
}

}  // namespace

std::string EngineChecker::TapeAfterKey(Command command, const EngineState& s,
                                        const std::optional<std::string>& fault, const Tape& tape,
                                        TapeChange change) const {
    Verdict v;
    const CommandInfo& key = InfoOf(command);
    const Reading r = ReadingFor(key, before_);
    MemoryClipboard unused;
    const KeyContext k{key, before_, r, s, unused};
    const auto& lines = tape.Lines();
    v(lines.size() <= Tape::kMaxLines, "the tape holds more lines than it keeps");
    v(change.added <= 2 && change.added <= lines.size() && change.dropped <= change.added,
      "the tape's change does not fit the command");

    if (command == Command::Equals && !fault && !r.Failed())
        v(lines.empty() || lines.back().kind == TapeKind::Break,
          "a calculation completed by = is not closed on the tape");
    std::size_t written = change.added;
    if (written > 0 && lines.back().kind == TapeKind::Break) {
        v(command == Command::Equals && !fault, "a break on the tape after a key other than =");
        v(written == 1 || lines[lines.size() - 2].kind != TapeKind::Break,
          "two breaks in a row on the tape");
        --written;
    }
    v(written <= 1, "a key wrote more than one line on the tape");
    if (!KindOf(key)) v(written == 0, "a key that computes nothing wrote on the tape");
    if (fault || MustWrite(k)) v(written == 1, "a key that computed wrote no line on the tape");
    if (written == 1) ExpectLine(v, k, lines[lines.size() - change.added], fault);
    return std::move(v).Result();
}

}  // namespace calc::fuzz
