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
};

// The keys' captions as the tape writes them; multiplication gets its proper sign.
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
    Caption{Command::Sine, "Sin"},
    Caption{Command::Cosine, "Cos"},
    Caption{Command::Tangent, "Tan"},
    Caption{Command::Cotangent, "Ctg"},
    Caption{Command::ArcSine, "ArcSin"},
    Caption{Command::ArcCosine, "ArcCos"},
    Caption{Command::ArcTangent, "ArcTan"},
    Caption{Command::ArcCotangent, "ArcCtg"},
};

std::string_view CaptionOf(Command key) {
    for (const Caption& caption : kCaptions)
        if (caption.key == key) return caption.text;
    return InfoOf(key).token;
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
        case TapeKind::Average:
            return Replaced(words.averageOf, "%1", line.first);
        case TapeKind::Break:
            break;
    }
    return {};
}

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

TapeChange Tape::Record(Command, const TapeBefore&, const EngineState&, const CommandOutcome&) {
    return {};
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
