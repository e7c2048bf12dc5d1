#include "entry.h"

namespace calc {

namespace {

bool EndsWith(const std::string& text, char c) {
    return !text.empty() && text.back() == c;
}

// The display is a window of 21 columns over the entry: a full text drops its first character
// to make room for the next one.
void MakeRoom(EngineState& s) {
    if (s.DisplayText.size() == DisplayWidth) s.DisplayText.erase(0, 1);
}

void AppendAndShow(EngineState& s, char c) {
    MakeRoom(s);
    s.DisplayText += c;
    PadDisplay(s);
}

}  // namespace

void StartNewEntry(EngineState& s) {
    if (s.ResultShown) {
        s.ResultShown = false;
        s.PendingOp = opNone;
        s.DisplayText.clear();
    }
    if (s.OperatorPressed) {
        s.DisplayText.clear();
        s.OperatorPressed = false;
    }
}

void PadDisplay(EngineState& s) {
    if (s.DisplayText.size() < DisplayWidth)
        s.DisplayText.insert(0, DisplayWidth - s.DisplayText.size(), ' ');
}

void EnterDigit(EngineState& s, char digit) {
    StartNewEntry(s);
    // A lone zero on show is replaced by the digit instead of being followed by it.
    if (s.DisplayText.size() >= 2 && s.DisplayText.ends_with(" 0")) s.DisplayText.clear();
    if (EndsWith(s.DisplayText, 'h')) return;
    AppendAndShow(s, digit);
    s.Colour = DisplayColour::Lime;
}

void EnterPoint(EngineState& s) {
    StartNewEntry(s);
    if (s.DisplayText.empty()) s.DisplayText = "0";
    if (EndsWith(s.DisplayText, 'h')) return;
    AppendAndShow(s, ',');
    s.Colour = DisplayColour::Lime;
}

void EnterExponent(EngineState& s) {
    // After a result the shown value becomes the mantissa of a new entry.
    if (s.ResultShown) {
        s.Accumulator = 0;
        s.Operand = 0;
        s.ResultShown = false;
        s.PendingOp = opNone;
    }
    if (s.OperatorPressed) {
        s.DisplayText.clear();
        s.OperatorPressed = false;
    }
    AppendAndShow(s, 'e');
}

void EnterHexPrefix(EngineState& s) {
    StartNewEntry(s);
    if (!s.DisplayText.empty()) return;
    s.DisplayText = "$";
    PadDisplay(s);
    s.Colour = DisplayColour::Lime;
}

void EnterHexSuffix(EngineState& s) {
    if (s.ResultShown || s.OperatorPressed) return;
    if (s.DisplayText.empty() || s.DisplayText.find('$') != std::string::npos) return;
    if (EndsWith(s.DisplayText, 'h')) return;
    AppendAndShow(s, 'h');
}

void ClearAll(EngineState& s) {
    s.Accumulator = 0;
    s.Operand = 0;
    s.DisplayText.clear();
    s.Colour = DisplayColour::Lime;
    s.PendingOp = opNone;
    s.OperatorPressed = false;
    s.ResultShown = false;
}

void Backspace(EngineState& s) {
    if (s.PendingOp != opNone && s.OperatorPressed) {
        // Cancels the operator key just pressed; its shown value becomes an editable entry.
        s.PendingOp = opNone;
        s.OperatorPressed = false;
        s.Colour = DisplayColour::Lime;
    } else if (!s.OperatorPressed && !s.DisplayText.empty()) {
        s.DisplayText.pop_back();
    }
    PadDisplay(s);
}

}  // namespace calc
