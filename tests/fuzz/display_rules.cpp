// The display rule, and how a shown value relates to its register.

#include <algorithm>
#include <cmath>

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

// A text shorter than the display is only the empty one (cleared, or never typed into) or the
// unpadded "0" of a failed reading; every other text fills the 21 columns, and only a paste makes
// it longer (later keys then add or delete one character at a time). Only a paste can bring in a
// character that no key types.
void ExpectDisplayRule(Verdict& v, const KeyContext& k, bool failedReading, bool foreignText) {
    const std::string& text = k.after.DisplayText;
    const std::string& was = k.before.DisplayText;
    const Command command = k.key.command;
    const bool paste = command == Command::PasteKey || command == Command::PasteMenu;
    if (text.empty()) {
        v(command == Command::Clear || command == Command::Delete || was.empty(),
          "the display became empty without a clear");
    } else if (text == "0") {
        v(failedReading || was == "0", "the unpadded 0 without a failed reading");
    } else {
        v(text.size() >= DisplayWidth, "the display text is shorter than 21 characters");
    }
    if (text.size() > DisplayWidth && !paste) {
        v(was.size() > DisplayWidth && text.size() <= was.size() + 1 &&
              text.size() + 1 >= was.size(),
          "a key other than paste made the display text longer than 21 characters");
    }
    v(text.find_first_not_of(DisplayAlphabet) == std::string::npos,
      "the display holds a character outside the display's alphabet");
    if (!foreignText) {
        const std::string_view body = Stripped(text);
        v(std::all_of(body.begin(), body.end(), IsTypedCharacter),
          "the display holds a character no key types and no value shows");
    }
}

// The display shows value as the formatter makes it, and reading that text back gives the value
// to the precision shown: a result is carried on in its shown form.
void ExpectShows(Verdict& v, const std::string& display, Extended value) {
    if (!v(display == FormatValue(value), "the display is not the formatted value of its register"))
        return;
    v(display.size() == DisplayWidth, "a formatted value is not 21 characters long");
    const auto back = ParseExtended(display);
    if (!v(back.has_value(), "a formatted value does not read back")) return;
    if (!std::isnormal(value)) {
        v(*back == 0, "a zero or denormal value does not read back as 0");
        return;
    }
    v(fabsl(*back - value) <= fabsl(value) * 1e-11L, "a formatted value reads back far off");
    // Shown again, the value read back shows the same number (a cut may have left a trailing
    // zero in the mantissa, so the texts may differ).
    if (std::isnormal(*back))
        v(ParseExtended(FormatValue(*back)) == back,
          "reading a shown value and showing it again changes it");
}

}  // namespace calc::fuzz
