#include "clipboard_exchange.h"

#include <algorithm>

#include "entry.h"
#include "entry_parse.h"

namespace calc {

namespace {

// Puts a pasted text into the display and reads it into a register; false when it is no number.
bool ReadPasted(EngineState& s, std::string text) {
    if (text.size() > LongestPaste) return false;
    s.DisplayText = std::move(text);
    if (const auto point = s.DisplayText.find('.'); point != std::string::npos)
        s.DisplayText[point] = ',';

    NormalizeEntry(s);
    const auto value = ParseExtended(s.DisplayText);
    if (!value) return false;
    (s.Accumulator == 0 ? s.Accumulator : s.Operand) = *value;
    return true;
}

void Paste(EngineState& s, Clipboard& clipboard, bool setEntryColour) {
    std::string text = clipboard.Text();
    // Plain text ends at its first NUL; a copied line brings its line end along.
    text.erase(std::min(text.find('\0'), text.size()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();

    if (!ReadPasted(s, std::move(text))) s.DisplayText = "0";
    PadDisplay(s);
    if (setEntryColour) s.Colour = DisplayColour::Lime;
}

}  // namespace

void CopyToClipboard(EngineState& s, Clipboard& clipboard) {
    const auto first = s.DisplayText.find_first_not_of(' ');
    if (first == std::string::npos) return;
    std::string text = s.DisplayText.substr(first);
    if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    clipboard.SetText(text);
}

void PasteFromClipboard(EngineState& s, Clipboard& clipboard) {
    Paste(s, clipboard, true);
}

void PasteFromMenu(EngineState& s, Clipboard& clipboard) {
    Paste(s, clipboard, false);
}

}  // namespace calc
