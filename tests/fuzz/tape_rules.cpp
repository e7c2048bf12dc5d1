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
    const EngineState& a = k.after;
    switch (k.key.group) {
        case CommandGroup::Function:
            return !r.Failed();
        case CommandGroup::Constant:
            return true;
        case CommandGroup::Operator:
            if (k.key.command == Command::Minus && IsSignOfMinus(b)) return false;
            // Zero and zero giving zero is the one fold that computed nothing new.
            if (r.x0 == 0 && a.Operand == 0 && a.Accumulator == 0) return false;
            return b.PendingOp != opNone && !r.Failed();
        case CommandGroup::Result:
            if (r.Failed()) return false;
            if (k.key.command == Command::Equals) return b.PendingOp != opNone;
            // Percent computes after x, and after / by anything but zero.
            return b.PendingOp == opMultiply ||
                   (b.PendingOp == opDivide && (r.intoOperand ? *r.value : r.y0) != 0);
        case CommandGroup::Hex:
            return a.DisplayText != b.DisplayText;
        case CommandGroup::Memory:
            if (k.key.command == Command::MemoryClear) return b.M != 0;
            return r.reads && !r.Failed() && a.MemoryValue != b.M;
        case CommandGroup::Erase:
            return k.key.command == Command::Delete && b.M != 0;
        case CommandGroup::Average:
            return b.AverageState != 0 && b.AverageCount > 0;
        case CommandGroup::Entry:
        case CommandGroup::AngleUnit:
        case CommandGroup::Clipboard:
            break;
    }
    return false;
}

std::string Formatted(Extended value) {
    return std::string(Stripped(FormatValue(value)));
}

// A number read from the display as the tape writes it: a text longer than the display (only a
// paste makes one) by its last columns, as the display's window over it shows them.
std::string ShownOperand(std::string_view display) {
    const std::string_view text = Stripped(display);
    if (text.size() <= DisplayWidth) return std::string(text);
    return "…" + std::string(text.substr(text.size() - (DisplayWidth - 1)));
}

// The operands of a fold or a percent are the registers the engine completed the operation with:
// the number on show for the one read, the other as the formatter shows it.
void ExpectOperands(Verdict& v, const KeyContext& k, const TapeLine& line) {
    const Reading& r = k.reading;
    const std::string shown = ShownOperand(k.before.DisplayText);
    if (r.intoOperand) {
        v(line.first == Formatted(r.x0), "the tape line's first operand is not X");
        v(line.second == (r.reads ? shown : Formatted(r.y0)),
          "the tape line's second operand is not the number read");
    } else {
        v(line.first == shown, "the tape line's first operand is not the number read");
        v(line.second == Formatted(r.y0), "the tape line's second operand is not Y");
    }
}

// An = that completed in a series adds its result, the new last sample, to the values averaged.
bool AddsValue(const KeyContext& k, const std::optional<std::string>& fault) {
    return k.key.command == Command::Equals && !fault && k.after.AverageState != 0 &&
           k.after.AverageCount > k.before.AverageCount;
}

void ExpectValueLine(Verdict& v, const KeyContext& k, const TapeLine& line) {
    v(line.kind == TapeKind::Value && line.first == std::to_string(k.after.AverageCount) &&
          line.result == Stripped(k.after.DisplayText),
      "the tape does not give the value added to the series");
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
    // An operator key whose fold gave zero with a zero second operand keeps the entry on show.
    const bool keepsEntry =
        k.key.group == CommandGroup::Operator && k.after.Accumulator == 0 && k.after.Operand == 0;
    if (line.kind == TapeKind::Memory) {
        v(line.result == Formatted(k.after.MemoryValue),
          "the tape line of a memory key is not the register");
    } else if (keepsEntry) {
        v(line.result == Formatted(0), "the tape line's result is not the zero computed");
    } else {
        v(line.result == Stripped(k.after.DisplayText),
          "the tape line's result is not what the display shows");
    }
    // The argument of a function is the number on show before it.
    if (line.kind == TapeKind::Function)
        v(line.first == ShownOperand(k.before.DisplayText),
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
    v(change.added <= 3 && change.added <= lines.size() && change.dropped <= change.added,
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
    const std::size_t first = lines.size() - change.added;
    if (AddsValue(k, fault)) {
        if (!v(written >= 1, "the tape does not give the value added to the series"))
            return std::move(v).Result();
        ExpectValueLine(v, k, lines[first + written - 1]);
        --written;
    }
    v(written <= 1, "a key wrote more than one line on the tape");
    if (!KindOf(key)) v(written == 0, "a key that computes nothing wrote on the tape");
    if (fault || MustWrite(k)) v(written == 1, "a key that computed wrote no line on the tape");
    if (written == 1) ExpectLine(v, k, lines[first], fault);
    return std::move(v).Result();
}

}  // namespace calc::fuzz
