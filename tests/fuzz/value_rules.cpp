// The keys that show a value as a new entry (pi, e and the memory), and the Hex key.

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

// The value shows as the formatter makes it, as an entry that digits continue: no flag set, and
// a pending operation dropped only after a result.
void ExpectValueAsEntry(Verdict& v, const KeyContext& k, Extended value) {
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    ExpectShows(v, a.DisplayText, value);
    v(!a.OperatorPressed && !a.ResultShown && a.PendingOp == (b.ResultShown ? opNone : b.PendingOp),
      "a value key left the wrong flags");
}

// pi and e show their constants in lime.
void ExpectConstantKey(Verdict& v, const KeyContext& k) {
    ExpectOnlyChanged(v, k, kEntryFlags | kDisplay | kColour);
    const bool pi = k.key.command == Command::Pi;
    if (!v(pi || k.key.command == Command::Euler, "a constant key the checker has no value for"))
        return;
    ExpectValueAsEntry(v, k, pi ? kPi : kEulerKey);
    v(k.after.Colour == DisplayColour::Lime, "a constant key did not set lime");
}

// Hex changes the display only: a decimal integer becomes a hexadecimal text that reads back as
// it, any other text a decimal integer.
void ExpectHexKey(Verdict& v, const KeyContext& k) {
    ExpectOnlyChanged(v, k, kDisplay);
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    if (a.DisplayText == b.DisplayText) return;
    v(a.DisplayText.size() == DisplayWidth, "Hex showed a text not 21 long");
    if (EndsWith(a.DisplayText, 'h')) {
        const IntegerReading decimal = ParseInteger(Stripped(b.DisplayText));
        EngineState scratch;
        scratch.DisplayText = a.DisplayText;
        NormalizeEntry(scratch);
        v(decimal.errorIndex == 0 && scratch.DisplayText == Padded(std::to_string(decimal.value)),
          "a hexadecimal text from Hex does not read back as its integer");
    } else {
        v(ParseInteger(Stripped(a.DisplayText)).errorIndex == 0,
          "Hex showed a text that is not a decimal integer");
    }
}

}  // namespace calc::fuzz
