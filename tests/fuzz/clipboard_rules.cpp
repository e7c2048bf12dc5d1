// Copy and the two pastes.

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

namespace {

// Copy puts the shown text without its blanks and with a point on the clipboard, and leaves the
// clipboard alone when the display is blank.
void ExpectCopy(Verdict& v, const KeyContext& k) {
    ExpectOnlyChanged(v, k, 0);
    const Snapshot& b = k.before;
    if (Stripped(b.DisplayText).empty()) {
        v(k.clipboard.Text() == b.ClipboardText, "Copy of a blank display changed the clipboard");
        return;
    }
    std::string text(Stripped(b.DisplayText));
    if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    v(k.clipboard.Text() == text, "Copy put the wrong text on the clipboard");
}

// A paste shows a text that reads, at least as wide as the display, and stores its value in X
// while X is zero, else in Y; the paste key sets lime, the menu's paste keeps the colour.
void ExpectPaste(Verdict& v, const KeyContext& k) {
    const bool key = k.key.command == Command::PasteKey;
    ExpectOnlyChanged(v, k, kX | kY | kDisplay | (key ? kColour : 0));
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    v(a.DisplayText.size() >= DisplayWidth, "a paste left a text shorter than the display");
    if (key) v(a.Colour == DisplayColour::Lime, "the paste key did not set lime");
    const auto value = ParseExtended(a.DisplayText);
    if (!v(value.has_value(), "a paste left a display that does not read")) return;
    const bool kept = a.Accumulator == b.X && a.Operand == b.Y;
    if (kept && Stripped(a.DisplayText) == "0") return;  // nothing read, or a zero
    if (b.X == 0) {
        v(a.Accumulator == *value && a.Operand == b.Y,
          "a paste with Accumulator at zero did not store into Accumulator");
    } else {
        v(a.Operand == *value && a.Accumulator == b.X, "a paste did not store into Operand");
    }
}

}  // namespace

void ExpectClipboardKey(Verdict& v, const KeyContext& k) {
    if (k.key.command == Command::Copy) {
        ExpectCopy(v, k);
    } else {
        ExpectPaste(v, k);
    }
}

}  // namespace calc::fuzz
