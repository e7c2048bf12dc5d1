/*
 * Switches the display between decimal and hexadecimal, choosing the direction from the text: "$"
 * or "h" marks hexadecimal, otherwise decimal is tried first.
 */
#include "hex_toggle.h"

#include "entry.h"
#include "entry_parse.h"
#include "hex_text.h"

namespace calc {

void ToggleHex(EngineState& s) {
    if (!LoadScratchText(s)) return;
    std::string& t = s.ScratchText;

    // A "$" or "h" text is never refused: its unreadable part is dropped.
    if (t.front() == '$') {
        ShowInteger(s, ParseInteger(t).value);
    } else if (t.back() == 'h') {
        t.pop_back();
        t.insert(0, 1, '$');
        ShowInteger(s, ParseInteger(t).value);
    } else if (const IntegerReading decimal = ParseInteger(t); decimal.errorIndex == 0) {
        s.DisplayText = LongToHex(decimal.value) + "h";
        PadDisplay(s);
    } else {
        // "1F" fails as decimal, so it is retried as "$1F" and shows 31.
        t.insert(0, 1, '$');
        const IntegerReading hex = ParseInteger(t);
        // On refusal the display stays; only ScratchText has gained the "$".
        if (hex.errorIndex != 0) return;
        ShowInteger(s, hex.value);
    }
    s.ScratchText = s.DisplayText;
}

}  // namespace calc
