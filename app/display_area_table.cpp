#include "display_area_table.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "object_names.h"

namespace calc::app {
namespace {

namespace name = object_name;
using Kind = ControlKind;

const std::array kControls{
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

}  // namespace

std::span<const ControlDefinition> DisplayAreaControls() {
    return kControls;
}

const ControlDefinition& DisplayAreaControl(std::string_view name) {
    const auto found = std::find_if(kControls.begin(), kControls.end(),
                                    [name](const ControlDefinition& c) { return c.name == name; });
    if (found == kControls.end())
        throw std::out_of_range("no display-area control " + std::string(name));
    return *found;
}

}  // namespace calc::app
