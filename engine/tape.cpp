#include "tape.h"

#include <array>
#include <optional>
#include <utility>

#include "entry_parse.h"
#include "value_format.h"

namespace calc {

namespace {

struct Caption {
    Command key;
    std::string_view text;  // a function's "X" stands for its argument
    TapeAngle angle = TapeAngle::None;
};

constexpr auto kArgument = TapeAngle::Argument;
constexpr auto kResult = TapeAngle::Result;

// The keys' captions as the tape writes them (multiplication gets its proper sign), and which
// number of a trigonometric function is an angle.
constexpr std::array kCaptions{
    Caption{Command::Add, "+"},
    Caption{Command::Minus, "-"},
    Caption{Command::Multiply, "×"},
    Caption{Command::Divide, "/"},
    Caption{Command::Power, "X^Y"},
    Caption{Command::LogBase, "LogN"},
    Caption{Command::IntDiv, "Div"},
    Caption{Command::IntMod, "Mod"},
    Caption{Command::Pi, "π"},
    Caption{Command::Euler, "e"},
    Caption{Command::Hex, "Hex"},
    Caption{Command::Reciprocal, "1/X"},
    Caption{Command::SquareRoot, "√X"},
    Caption{Command::Square, "X^2"},
    Caption{Command::NaturalLog, "Ln"},
    Caption{Command::DecimalLog, "Lg"},
    Caption{Command::BinaryLog, "Log"},
    Caption{Command::Sine, "Sin", kArgument},
    Caption{Command::Cosine, "Cos", kArgument},
    Caption{Command::Tangent, "Tan", kArgument},
    Caption{Command::Cotangent, "Ctg", kArgument},
    Caption{Command::ArcSine, "ArcSin", kResult},
    Caption{Command::ArcCosine, "ArcCos", kResult},
    Caption{Command::ArcTangent, "ArcTan", kResult},
    Caption{Command::ArcCotangent, "ArcCtg", kResult},
};

const Caption* CaptionRow(Command key) {
    for (const Caption& caption : kCaptions)
        if (caption.key == key) return &caption;
    return nullptr;
}

std::string_view CaptionOf(Command key) {
    const Caption* row = CaptionRow(key);
    return row != nullptr ? row->text : InfoOf(key).token;
}

// "Sin" applied to "30°" is "Sin(30°)"; "√X" applied to "9" is "√(9)".
std::string Applied(std::string_view caption, const std::string& argument) {
    const std::string bracketed = "(" + argument + ")";
    const auto x = caption.find('X');
    if (x == std::string_view::npos) return std::string(caption) + bracketed;
    return std::string(caption.substr(0, x)) + bracketed + std::string(caption.substr(x + 1));
}

std::string Replaced(std::string text, std::string_view mark, const std::string& by) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
    return text;
}

std::string WithAngle(const std::string& number, bool isAngle, const TapeLine& line,
                      const TapeWords& words) {
    if (!isAngle) return number;
    return number + (line.radians ? words.radians : words.degrees);
}

std::string StepText(const TapeLine& line, const TapeWords& words) {
    const std::string caption(CaptionOf(line.key));
    switch (line.kind) {
        case TapeKind::Fold:
            return line.first + " " + caption + " " + line.second;
        case TapeKind::Percent:
            return line.first + " " + caption + " " + line.second + " %";
        case TapeKind::Function:
            return Applied(caption,
                           WithAngle(line.first, line.angle == TapeAngle::Argument, line, words));
        case TapeKind::Constant:
            return caption;
        case TapeKind::Memory:
            if (line.key == Command::MemoryAdd) return words.memory + " + " + line.second;
            if (line.key == Command::MemorySubtract) return words.memory + " - " + line.second;
            return words.memory;
        case TapeKind::Value:
            return Replaced(words.value, "%1", line.first);
        case TapeKind::Average:
            return Replaced(words.averageOf, "%1", line.first);
        case TapeKind::Break:
            break;
    }
    return {};
}

// A number as the display shows it, without the padding. Only a pasted text can be longer than
// the display; its end stands for it, as the display's window over the entry shows it.
std::string Shown(std::string_view display) {
    const auto first = display.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    display.remove_prefix(first);
    if (display.size() <= DisplayWidth) return std::string(display);
    return "…" + std::string(display.substr(display.size() - (DisplayWidth - 1)));
}

std::string Formatted(Extended value) {
    return Shown(FormatValue(value));
}

// The value a key that reads the display reads, as the engine reads it; nothing when the
// display holds no number, and the key then stops.
std::optional<Extended> Reading(const std::string& display) {
    EngineState scratch;
    scratch.DisplayText = display;
    NormalizeEntry(scratch);
    return ParseExtended(scratch.DisplayText);
}

// The line of a step whose result is the new Accumulator, or the fault that stopped it.
TapeLine Computed(TapeKind kind, Command key, const EngineState& after,
                  const CommandOutcome& outcome) {
    TapeLine line;
    line.kind = kind;
    line.key = key;
    if (outcome) {
        line.fault = *outcome;
    } else {
        line.result = Formatted(after.Accumulator);
    }
    return line;
}

Command OperatorKey(PendingOpCode code) {
    for (const CommandInfo& info : kCommands)
        if (info.group == CommandGroup::Operator && info.operation == code) return info.command;
    return Command::Add;
}

bool StartsAfresh(PendingOpCode code) {
    return code == opPower || code == opLogBase || code == opIntDiv || code == opIntMod;
}

// The steps of a command that computed something, as lines; most write one or none.
class Steps {
  public:
    Steps(Command command, const TapeBefore& before, const EngineState& after,
          const CommandOutcome& outcome)
        : command_(command), b_(before), a_(after), outcome_(outcome) {}

    std::optional<TapeLine> Line() const {
        switch (InfoOf(command_).group) {
            case CommandGroup::Operator:
                return OperatorLine();
            case CommandGroup::Result:
                return command_ == Command::Equals ? EqualsLine() : PercentLine();
            case CommandGroup::Function:
                return FunctionLine();
            case CommandGroup::Constant:
                return ConstantLine();
            case CommandGroup::Hex:
                return HexLine();
            case CommandGroup::Memory:
            case CommandGroup::Erase:
                return MemoryLine();
            case CommandGroup::Average:
                return AverageLine();
            case CommandGroup::Entry:
            case CommandGroup::AngleUnit:
            case CommandGroup::Clipboard:
                break;
        }
        return std::nullopt;
    }

  private:
    // The operands of the pending operation completed: X as the steps before the reading left
    // it, or the value read when the reading went into X; Y as the operation used it.
    TapeLine Fold(TapeKind kind, bool readsIntoOperand, Extended x) const {
        TapeLine line = Computed(kind, OperatorKey(b_.PendingOp), a_, outcome_);
        line.first = readsIntoOperand ? Formatted(x) : Shown(b_.DisplayText);
        line.second = readsIntoOperand ? Shown(b_.DisplayText) : Formatted(a_.Operand);
        return line;
    }

    std::optional<TapeLine> OperatorLine() const {
        const std::string& text = b_.DisplayText;
        const bool sign = text.empty() || text.back() == 'e' || b_.OperatorPressed;
        if (command_ == Command::Minus && sign) return std::nullopt;
        // A minus after a lone sign reads nothing: the operation completes with the registers.
        const bool reads = !(command_ == Command::Minus && text.back() == '-');
        if (b_.PendingOp == opNone || (reads && !Reading(text))) return std::nullopt;
        const bool afresh = StartsAfresh(InfoOf(command_).operation) && b_.ResultShown;
        const Extended x = afresh ? 0 : b_.Accumulator;
        // Zero and zero giving zero computed nothing new; a multiplication by zero did.
        if (!outcome_ && x == 0 && a_.Operand == 0 && a_.Accumulator == 0) return std::nullopt;
        TapeLine line = Fold(TapeKind::Fold, true, x);
        if (!reads) line.second = Formatted(a_.Operand);
        return line;
    }

    std::optional<TapeLine> EqualsLine() const {
        if (b_.PendingOp == opNone || !Reading(b_.DisplayText)) return std::nullopt;
        return Fold(TapeKind::Fold, !b_.ResultShown, b_.Accumulator);
    }

    std::optional<TapeLine> PercentLine() const {
        const std::optional<Extended> value = Reading(b_.DisplayText);
        if (!value) return std::nullopt;
        const bool intoOperand = !b_.ResultShown && b_.PendingOp != opNone;
        const Extended y = intoOperand ? *value : b_.Operand;
        if (!(b_.PendingOp == opMultiply || (b_.PendingOp == opDivide && y != 0)))
            return std::nullopt;
        return Fold(TapeKind::Percent, intoOperand, b_.Accumulator);
    }

    std::optional<TapeLine> FunctionLine() const {
        if (!Reading(b_.DisplayText)) return std::nullopt;
        TapeLine line = Computed(TapeKind::Function, command_, a_, outcome_);
        line.first = Shown(b_.DisplayText);
        line.radians = b_.RadianMode;
        if (const Caption* row = CaptionRow(command_)) line.angle = row->angle;
        return line;
    }

    std::optional<TapeLine> ConstantLine() const {
        TapeLine line;
        line.kind = TapeKind::Constant;
        line.key = command_;
        line.result = Shown(a_.DisplayText);
        return line;
    }

    // The toggle shows another text for the same integer, or refuses and changes nothing.
    std::optional<TapeLine> HexLine() const {
        if (a_.DisplayText == b_.DisplayText) return std::nullopt;
        TapeLine line;
        line.kind = TapeKind::Function;
        line.key = command_;
        line.first = Shown(b_.DisplayText);
        line.result = Shown(a_.DisplayText);
        return line;
    }

    // The keys that change the memory register: M+ and M-, CM, and Del, which clears it too.
    std::optional<TapeLine> MemoryLine() const {
        const bool reads = command_ == Command::MemoryAdd || command_ == Command::MemorySubtract;
        const bool clears = command_ == Command::MemoryClear || command_ == Command::Delete;
        if (!reads && !clears) return std::nullopt;
        if (reads && !Reading(b_.DisplayText)) return std::nullopt;
        if (!outcome_ && a_.MemoryValue == b_.MemoryValue) return std::nullopt;
        TapeLine line;
        line.kind = TapeKind::Memory;
        line.key = clears ? Command::MemoryClear : command_;
        if (reads) line.second = Shown(b_.DisplayText);
        if (outcome_) {
            line.fault = *outcome_;
        } else {
            line.result = Formatted(a_.MemoryValue);
        }
        return line;
    }

    // Only the end of a series that collected results computes a mean.
    std::optional<TapeLine> AverageLine() const {
        if (b_.AverageState == 0 || b_.AverageCount <= 0) return std::nullopt;
        TapeLine line = Computed(TapeKind::Average, command_, a_, outcome_);
        line.first = std::to_string(b_.AverageCount);
        return line;
    }

    Command command_;
    const TapeBefore& b_;
    const EngineState& a_;
    const CommandOutcome& outcome_;
};

}  // namespace

std::string FormatTapeLine(const TapeLine& line, const TapeWords& words) {
    if (line.kind == TapeKind::Break) return {};
    const std::string step = StepText(line, words);
    if (!line.fault.empty())
        return step + ": " + (words.fault ? words.fault(line.fault) : line.fault);
    return step + " = " + WithAngle(line.result, line.angle == TapeAngle::Result, line, words);
}

TapeBefore TapeBefore::Of(const EngineState& s) {
    return {s.Accumulator, s.Operand,    s.MemoryValue,  s.PendingOp,    s.OperatorPressed,
            s.ResultShown, s.RadianMode, s.AverageState, s.AverageCount, s.DisplayText};
}

TapeChange Tape::Record(Command command, const TapeBefore& before, const EngineState& after,
                        const CommandOutcome& outcome) {
    TapeChange change;
    if (std::optional<TapeLine> line = Steps(command, before, after, outcome).Line())
        Add(std::move(*line), change);
    // A completed "=" in a series adds its result to the values averaged.
    if (after.AverageState != 0 && after.AverageCount > before.AverageCount) {
        TapeLine value;
        value.kind = TapeKind::Value;
        value.first = std::to_string(after.AverageCount);
        value.result = Formatted(after.AverageSamples[after.AverageCount - 1]);
        Add(std::move(value), change);
    }
    // A completed "=" closes the calculation with an empty line, once.
    const bool closes = command == Command::Equals && !outcome && after.ResultShown;
    if (closes && !lines_.empty() && lines_.back().kind != TapeKind::Break) Add({}, change);
    return change;
}

void Tape::Add(TapeLine line, TapeChange& change) {
    if (lines_.size() == kMaxLines) {
        lines_.pop_front();
        ++change.dropped;
    }
    lines_.push_back(std::move(line));
    ++change.added;
}

CommandOutcome RunCommandOnTape(Command command, EngineState& s, Clipboard& clipboard, Tape& tape,
                                TapeChange* change) {
    const TapeBefore before = TapeBefore::Of(s);
    CommandOutcome outcome = RunCommand(command, s, clipboard);
    const TapeChange recorded = tape.Record(command, before, s, outcome);
    if (change != nullptr) *change = recorded;
    return outcome;
}

}  // namespace calc
