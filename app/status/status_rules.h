#pragma once

#include <cmath>
#include <cstdint>

#include "extended.h"

namespace calc::app {

// The width of the date-and-time field after a tick. The text is measured in the window's font,
// which is larger than the field's own, and the field is narrowed by 42 pixels from that measure
// whenever the measure exceeds the field; the measure itself is compared, so the width settles
// after the first tick and may also shrink.
constexpr int StatusFieldWidth(int currentWidth, int measuredTextWidth) {
    return measuredTextWidth > currentWidth ? measuredTextWidth - 42 : currentWidth;
}

// The memory mark shows while the register is not exactly zero. Negative zero is zero, and a
// value that is not a number shows no mark.
inline bool ShowsMemoryMark(Extended memoryValue) {
    return !std::isnan(memoryValue) && memoryValue != 0;
}

enum class AverageKeyColour { Unchanged, Red, ButtonFace };

// One step of the Avr key's blink while average mode collects: phase 1 turns the key red and
// moves to phase 2, phase 2 gives it back its face and moves to phase 1; off (0) leaves it alone.
inline AverageKeyColour StepAverageBlink(std::uint8_t& averageState) {
    switch (averageState) {
        case 1:
            averageState = 2;
            return AverageKeyColour::Red;
        case 2:
            averageState = 1;
            return AverageKeyColour::ButtonFace;
        default:
            return AverageKeyColour::Unchanged;
    }
}

}  // namespace calc::app
