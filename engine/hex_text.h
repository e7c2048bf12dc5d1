#pragma once

#include <cstdint>
#include <string>

namespace calc {

// Four upper-case hexadecimal digits, leading zeros included.
std::string WordToHex(std::uint16_t value);
// Eight hexadecimal digits of the two's-complement pattern.
std::string LongToHex(std::int32_t value);

}  // namespace calc
