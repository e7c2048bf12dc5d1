#pragma once

#include <limits>

namespace calc {

// Every register, constant and sample is an 80-bit x87 extended real.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have a 64-bit significand (x87 extended precision)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must have a 15-bit exponent (x87 extended precision)");

}  // namespace calc
