#include "invariants.h"

#include <cstdio>

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

namespace {

// The rules of the key's group, for a key that ran to its end.
void ExpectCompleted(Verdict& v, const KeyContext& k) {
    switch (k.key.group) {
        case CommandGroup::Entry:
            ExpectEntryKey(v, k);
            break;
        case CommandGroup::Erase:
            ExpectEraseKey(v, k);
            break;
        case CommandGroup::Operator:
            ExpectOperatorKey(v, k);
            break;
        case CommandGroup::Result:
            ExpectResultKey(v, k);
            break;
        case CommandGroup::Constant:
            ExpectConstantKey(v, k);
            break;
        case CommandGroup::Hex:
            ExpectHexKey(v, k);
            break;
        case CommandGroup::Memory:
            ExpectMemoryKey(v, k);
            break;
        case CommandGroup::Average:
            ExpectAverageKey(v, k);
            break;
        case CommandGroup::Function:
            ExpectFunctionKey(v, k);
            break;
        case CommandGroup::AngleUnit:
            ExpectAngleUnitKey(v, k);
            break;
        case CommandGroup::Clipboard:
            ExpectClipboardKey(v, k);
            break;
    }
}

std::string ColourName(DisplayColour c) {
    return c == DisplayColour::Lime ? "lime" : "green";
}

std::string Number(Extended x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", x);
    return text;
}

}  // namespace

EngineChecker::Snapshot EngineChecker::Capture(const EngineState& s) {
    Snapshot b;
    b.X = s.Accumulator;
    b.Y = s.Operand;
    b.M = s.MemoryValue;
    b.PendingOp = s.PendingOp;
    b.OperatorPressed = s.OperatorPressed;
    b.ResultShown = s.ResultShown;
    b.RadianMode = s.RadianMode;
    b.AverageState = s.AverageState;
    b.AverageCount = s.AverageCount;
    b.SampleSlots = s.AverageSamples.size();
    b.DisplayText = s.DisplayText;
    b.Colour = s.Colour;
    return b;
}

void EngineChecker::BeforeKey(const EngineState& s, const Clipboard& clipboard) {
    before_ = Capture(s);
    before_.ClipboardText = clipboard.Text();
}

std::string EngineChecker::AfterKey(Command command, const EngineState& s,
                                    const Clipboard& clipboard,
                                    const std::optional<std::string>& fault) {
    Verdict v;
    v.Take(CheckState(s));
    const CommandInfo& key = InfoOf(command);
    const bool paste = command == Command::PasteKey || command == Command::PasteMenu;
    if (paste && !IsTypeable(before_.ClipboardText)) foreignText_ = true;

    const Reading r = ReadingFor(key, before_);
    const KeyContext k{key, before_, r, s, clipboard};
    ExpectDisplayRule(v, k, !fault && r.Failed(), foreignText_);
    if (fault) {
        ExpectFault(v, k, *fault);
    } else if (r.Failed()) {
        ExpectFailedReading(v, k);
    } else {
        ExpectCompleted(v, k);
    }
    return std::move(v).Result();
}

std::string EngineChecker::Describe(const Snapshot& b) {
    return "X=" + Number(b.X) + " Y=" + Number(b.Y) + " M=" + Number(b.M) +
           " PendingOp=" + std::to_string(b.PendingOp) +
           " OperatorPressed=" + std::to_string(b.OperatorPressed) +
           " ResultShown=" + std::to_string(b.ResultShown) +
           " RadianMode=" + std::to_string(b.RadianMode) +
           " AverageState=" + std::to_string(b.AverageState) +
           " AverageCount=" + std::to_string(b.AverageCount) + " colour=" + ColourName(b.Colour) +
           " display=\"" + b.DisplayText + "\"";
}

}  // namespace calc::fuzz
