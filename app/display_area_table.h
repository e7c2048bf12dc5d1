#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "commands.h"
#include "key_table.h"

namespace calc::app {

// A control's place inside its parent, in pixels.
struct Box {
    int left, top, width, height;
    friend constexpr bool operator==(Box, Box) = default;
};

// The window's client area, and the keypad's place in it below the display area.
inline constexpr int kClientWidth = 341;
inline constexpr int kClientHeight = 493;
inline constexpr Box kKeypadBox{2, 104, 337, 385};

enum class ControlKind {
    DisplayArea,  // the panel that holds the others; a double click on it outside them pastes
    Display,      // the number, in its own face (display_font.h), with the Copy/Paste menu
    Field,        // a sunken field: the date and time, the memory mark
    RaisedFrame,  // the frame around the angle units
    AngleUnit,    // a radio button that chooses degrees or radians
    FocusHolder,  // the push button that keeps the focus; Enter on it gives the result
};

// A control of the display area. The texts are the untranslated ones, in the "TForm1" context.
struct ControlDefinition {
    std::string_view name;    // object name
    std::string_view parent;  // object name of the control it lies in
    ControlKind kind;
    Box box;            // inside the parent
    int pixelSize = 0;  // of the window's sans-serif face; 0: the parent's, or the display's own
    bool bold = false;
    std::optional<Rgb> textColour = {};  // none: the parent's
    std::optional<Rgb> background = {};  // a field's; none: the face of the parent
    const char* text = nullptr;          // a button's caption
    const char* tooltip = nullptr;
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
    std::optional<Command> command = {};  // what a click or a choice runs; the focus then goes home
};

// The controls above the keypad, each after the control it lies in; a later one covers an
// earlier one where they overlap.
std::span<const ControlDefinition> DisplayAreaControls();

// The control of that object name; it must be in the table.
const ControlDefinition& DisplayAreaControl(std::string_view name);

}  // namespace calc::app
