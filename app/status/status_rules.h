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

// The Avr key after the engine's blink step (StepAverageBlink): phase 2, just entered from 1,
// turns it red, phase 1 gives it back its face; off (0) leaves it alone.
constexpr AverageKeyColour AverageKeyColourAfterBlink(std::uint8_t averageState) {
    switch (averageState) {
        case 2:
            return AverageKeyColour::Red;
        case 1:
            return AverageKeyColour::ButtonFace;
        default:
            return AverageKeyColour::Unchanged;
    }
}

}  // namespace calc::app
