// The keys that type the entry, and the keys that take it back or clear it.

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

namespace {

// A digit or the point after a result or an operator starts a new number; a lone zero gives way
// to a digit; nothing follows the hexadecimal suffix.
void ExpectDigitOrPoint(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    const bool fresh = b.ResultShown || b.OperatorPressed;
    const PendingOpCode pendingAfterStart = b.ResultShown ? opNone : b.PendingOp;
    std::string base = fresh ? std::string() : b.DisplayText;
    const char c = k.key.typed;
    if (c != ',') {
        if (base.size() >= 2 && base.ends_with(" 0")) base.clear();
    } else if (base.empty()) {
        base = "0";
    }
    if (EndsWith(base, 'h')) {
        v(a.DisplayText == b.DisplayText && a.Colour == b.Colour && a.PendingOp == b.PendingOp,
          "an entry key after the suffix changed the display");
        return;
    }
    v(a.DisplayText == Appended(base, c), "an entry key did not append its character");
    v(!a.OperatorPressed && !a.ResultShown && a.PendingOp == pendingAfterStart,
      "an entry key left the wrong flags");
    v(a.Colour == DisplayColour::Lime, "an entry key did not set lime");
}

// The exponent mark follows anything but an operator key, whose value it replaces; after a
// result it starts a new number with the shown value as its mantissa. It never sets a colour.
void ExpectExponent(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    v(a.DisplayText == Appended(b.OperatorPressed ? std::string() : b.DisplayText, 'e'),
      "the exponent key did not append e");
    v(!a.OperatorPressed && !a.ResultShown, "the exponent key left a flag set");
    if (b.ResultShown) {
        v(a.Accumulator == 0 && a.Operand == 0 && a.PendingOp == opNone,
          "the exponent key after a result kept a register or operation");
    } else {
        v(a.Accumulator == b.X && a.Operand == b.Y && a.PendingOp == b.PendingOp,
          "the exponent key changed a register or operation");
    }
}

// $ only begins a number.
void ExpectHexPrefix(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    if (b.ResultShown || b.OperatorPressed || b.DisplayText.empty()) {
        v(a.DisplayText == Padded("$"), "$ did not start a hexadecimal number");
        v(!a.OperatorPressed && !a.ResultShown &&
              a.PendingOp == (b.ResultShown ? opNone : b.PendingOp),
          "$ left the wrong flags");
        v(a.Colour == DisplayColour::Lime, "$ did not set lime");
    } else {
        v(a.DisplayText == b.DisplayText && a.Colour == b.Colour, "$ changed a number");
    }
}

// h ends a number that is being typed and has neither $ nor h.
void ExpectHexSuffix(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const bool refused = b.ResultShown || b.OperatorPressed || b.DisplayText.empty() ||
                         b.DisplayText.find('$') != std::string::npos ||
                         EndsWith(b.DisplayText, 'h');
    v(k.after.DisplayText == (refused ? b.DisplayText : Appended(b.DisplayText, 'h')),
      "the suffix key typed the wrong text");
}

}  // namespace

void ExpectEntryKey(Verdict& v, const KeyContext& k) {
    switch (k.key.typed) {
        case 'e':
            ExpectOnlyChanged(v, k, kX | kY | kEntryFlags | kDisplay);
            ExpectExponent(v, k);
            break;
        case '$':
            ExpectOnlyChanged(v, k, kEntryFlags | kDisplay | kColour);
            ExpectHexPrefix(v, k);
            break;
        case 'h':
            ExpectOnlyChanged(v, k, kDisplay);
            ExpectHexSuffix(v, k);
            break;
        default:
            ExpectOnlyChanged(v, k, kEntryFlags | kDisplay | kColour);
            ExpectDigitOrPoint(v, k);
            break;
    }
}

// Back cancels the operator key just pressed, or deletes the last character typed; C clears
// everything but the memory, Del the memory too.
void ExpectEraseKey(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    if (k.key.command == Command::Back) {
        ExpectOnlyChanged(v, k, kPending | kOperatorPressed | kDisplay | kColour);
        if (b.PendingOp != opNone && b.OperatorPressed) {
            v(a.PendingOp == opNone && !a.OperatorPressed && a.Colour == DisplayColour::Lime &&
                  a.DisplayText == Padded(b.DisplayText),
              "Back did not cancel the operator key");
        } else {
            std::string text = b.DisplayText;
            if (!b.OperatorPressed && !text.empty()) text.pop_back();
            v(a.DisplayText == Padded(text) && a.Colour == b.Colour && a.PendingOp == b.PendingOp &&
                  a.OperatorPressed == b.OperatorPressed,
              "Back did the wrong edit");
        }
        return;
    }
    const bool withMemory = k.key.command == Command::Delete;
    ExpectOnlyChanged(v, k, kX | kY | kEntryFlags | kDisplay | kColour | (withMemory ? kM : 0));
    v(a.Accumulator == 0 && a.Operand == 0 && a.DisplayText.empty() &&
          a.Colour == DisplayColour::Lime && a.PendingOp == opNone && !a.OperatorPressed &&
          !a.ResultShown,
      "clearing left something behind");
    if (withMemory) v(a.MemoryValue == 0, "Del kept the memory");
}

}  // namespace calc::fuzz
