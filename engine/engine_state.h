#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "extended.h"

namespace calc {

// Codes of the pending binary operation.
enum PendingOpCode : std::int32_t {
    opNone = 0,
    opAdd = 1,
    opSubtract = 2,
    opMultiply = 3,
    opDivide = 4,
    opPower = 5,
    opLogBase = 6,
    opIntDiv = 7,
    opIntMod = 8,
};

// Text colour of the display: lime for an entry and shown values, green after an operator key.
enum class DisplayColour : std::uint8_t { Lime, Green };

// The display's columns.
inline constexpr std::size_t DisplayWidth = 21;

// Every character the display can show: the padding blank, the digits up to hexadecimal F, the
// marks before and after a hexadecimal number, and the decimal comma, exponent mark and signs of
// a decimal one (a pasted number is shown as it was written, "+" and blanks included).
inline constexpr std::string_view DisplayAlphabet = " 0123456789ABCDEF$h,e+-";

// The whole calculator: registers, flags and the display text, which is the entry buffer too.
struct EngineState {
    Extended Accumulator = 0;  // X
    Extended Operand = 0;      // Y
    Extended MemoryValue = 0;  // M
    PendingOpCode PendingOp = opNone;
    bool OperatorPressed = false;
    bool ResultShown = false;
    bool RadianMode = false;        // true radians, false degrees
    std::uint8_t AverageState = 0;  // 0 off; 1 and 2 collecting (the two phases of the blink)
    std::int32_t AverageCount = 0;
    std::vector<Extended> AverageSamples;
    std::string DisplayText;
    std::string ScratchText;
    DisplayColour Colour = DisplayColour::Lime;
};

}  // namespace calc
