#pragma once

#include <cstddef>

#include "clipboard.h"
#include "engine_state.h"

namespace calc {

// The longest clipboard text that a paste reads (line end not counted); a longer text is no
// number, and the display shows "0". The display shows the whole text the engine holds, and a
// line much longer than this keeps the window busy for seconds at every change.
inline constexpr std::size_t LongestPaste = 65536;

// The display text without leading blanks, its first comma turned into a point.
void CopyToClipboard(EngineState& s, Clipboard& clipboard);
// Reads the clipboard text into the display and a register; sets the entry colour.
void PasteFromClipboard(EngineState& s, Clipboard& clipboard);
// The display's context-menu paste: the same, but the colour stays as it was.
void PasteFromMenu(EngineState& s, Clipboard& clipboard);

}  // namespace calc
