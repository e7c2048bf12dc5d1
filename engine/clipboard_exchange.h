#pragma once

#include "clipboard.h"
#include "engine_state.h"

namespace calc {

// The display text without leading blanks, its first comma turned into a point.
void CopyToClipboard(EngineState& s, Clipboard& clipboard);
// Reads the clipboard text into the display and a register; sets the entry colour.
void PasteFromClipboard(EngineState& s, Clipboard& clipboard);
// The display's context-menu paste: the same, but the colour stays as it was.
void PasteFromMenu(EngineState& s, Clipboard& clipboard);

}  // namespace calc
