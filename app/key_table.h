#pragma once

#include <span>
#include <string_view>

#include "colours.h"
#include "commands.h"
#include "focus_rule.h"

namespace calc::app {

// The look of a caption: the sans-serif face of the window at a pixel size.
struct CaptionFont {
    int pixelSize;
    bool bold;
    Rgb colour;
    friend constexpr bool operator==(const CaptionFont&, const CaptionFont&) = default;
};

// The window's own font, which the keypad inherits.
inline constexpr CaptionFont kWindowFont{16, true, kMaroon};

// A panel used as a key never takes the focus; a push button takes it when clicked.
enum class KeyKind { Panel, Button };

struct KeyDefinition {
    std::string_view name;  // object name
    KeyKind kind;
    int left, top, width, height;  // inside the keypad
    std::string_view caption;      // UTF-8
    CaptionFont font;
    std::string_view tooltip;  // UTF-8
    Command command;           // what a click runs
    AfterCommand after;        // where the focus goes once the command has run
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

// The fifty-five keys of the keypad, row by row from the top, left to right.
std::span<const KeyDefinition> Keys();

// The key that shows a command typed on the keyboard: the key that runs the same command. The
// keyboard's Delete, which clears the memory as well, shows as the C key. nullptr when no key
// stands for the command.
const KeyDefinition* TwinKey(Command command);

}  // namespace calc::app
