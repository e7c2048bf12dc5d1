#pragma once

#include <QRect>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "colours.h"
#include "commands.h"
#include "object_names.h"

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

namespace display_area {

namespace name = object_name;
using Kind = ControlKind;

inline constexpr std::array kControls{
    ControlDefinition{.name = name::kDisplayArea,
                      .parent = name::kWindow,
                      .kind = Kind::DisplayArea,
                      .box = {2, 0, 337, 97},
                      .pixelSize = 13,
                      .bold = true,
                      .textColour = kRed,
                      .command = Command::PasteKey},
    ControlDefinition{.name = name::kDisplay,
                      .parent = name::kDisplayArea,
                      .kind = Kind::Display,
                      .box = {8, 48, 321, 33},
                      .textColour = kLime,
                      .background = kBlack,
                      // The display's hint, two lines.
                      .tooltip = QT_TRANSLATE_NOOP("TForm1",
                                                   "Вставить - Ctrl-V, Shift-Ins\n"
                                                   "Копировать - Ctrl-C,Ctrl-Ins"),
                      .accessibleName = QT_TRANSLATE_NOOP("TForm1", "Display"),
                      .accessibleDescription =
                          QT_TRANSLATE_NOOP("TForm1", "The number being entered or the result")},
    ControlDefinition{.name = name::kStatusField,
                      .parent = name::kDisplayArea,
                      .kind = Kind::Field,
                      .box = {112, 16, 121, 24},
                      .pixelSize = 13,
                      .textColour = kAqua,
                      .background = kBlack,
                      .accessibleName = QT_TRANSLATE_NOOP("TForm1", "Date and time")},
    ControlDefinition{.name = name::kAngleUnits,
                      .parent = name::kDisplayArea,
                      .kind = Kind::RaisedFrame,
                      .box = {24, 8, 65, 33}},
    ControlDefinition{.name = name::kDegrees,
                      .parent = name::kAngleUnits,
                      .kind = Kind::AngleUnit,
                      .box = {0, 0, 73, 17},
                      .pixelSize = 11,
                      .textColour = kTeal,
                      .text = QT_TRANSLATE_NOOP("TForm1", "Degree"),
                      .command = Command::Degrees},
    ControlDefinition{.name = name::kRadians,
                      .parent = name::kAngleUnits,
                      .kind = Kind::AngleUnit,
                      .box = {0, 16, 73, 17},
                      .pixelSize = 11,
                      .textColour = kTeal,
                      .text = QT_TRANSLATE_NOOP("TForm1", "Radian"),
                      .command = Command::Radians},
    // Under the memory mark, which covers it completely. Its caption is its name and is never
    // seen, so it is not translated.
    ControlDefinition{.name = name::kFocusHolder,
                      .parent = name::kDisplayArea,
                      .kind = Kind::FocusHolder,
                      .box = {280, 16, 9, 17},
                      .text = name::kFocusHolder,
                      .accessibleDescription = QT_TRANSLATE_NOOP("TForm1", "Calculator"),
                      .command = Command::Equals},
    ControlDefinition{.name = name::kMemoryMark,
                      .parent = name::kDisplayArea,
                      .kind = Kind::Field,
                      .box = {280, 16, 17, 21},
                      .pixelSize = 11,
                      .bold = true,
                      .textColour = kRed,
                      .background = kBlack,
                      .accessibleName = QT_TRANSLATE_NOOP("TForm1", "Memory mark")},
};

}  // namespace display_area

// The controls above the keypad, each after the control it lies in; a later one covers an
// earlier one where they overlap.
constexpr std::span<const ControlDefinition> DisplayAreaControls() {
    return display_area::kControls;
}

// The control of that object name; it must be in the table.
constexpr const ControlDefinition& DisplayAreaControl(std::string_view name) {
    for (const ControlDefinition& control : display_area::kControls)
        if (control.name == name) return control;
    throw std::out_of_range("no display-area control " + std::string(name));
}

inline QRect ToRect(Box box) {
    return {box.left, box.top, box.width, box.height};
}

}  // namespace calc::app
