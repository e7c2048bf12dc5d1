/*
 * Builds fixed-width hexadecimal text, the 32-bit form from two 16-bit halves.
 */
#include "hex_text.h"

namespace calc {

std::string WordToHex(std::uint16_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(4, '0');
    // Fills from the right, lowest digit first: 31 gives "001F".
    for (int i = 3; i >= 0; --i, value >>= 4)
        text[i] = kDigits[value & 0xF];
    return text;
}

std::string LongToHex(std::int32_t value) {
    // -1 gives "FFFFFFFF".
    const auto pattern = static_cast<std::uint32_t>(value);
    return WordToHex(static_cast<std::uint16_t>(pattern >> 16)) +
           WordToHex(static_cast<std::uint16_t>(pattern & 0xFFFF));
}

}  // namespace calc
