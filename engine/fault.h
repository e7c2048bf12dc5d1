#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "extended.h"

namespace calc {

inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";

// A floating-point fault that stops a command; its message is what the error box reports.
class FloatFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The error box text: the message with a period appended when its last character sorts after ".".
std::string ErrorBoxText(std::string_view message);

// Arithmetic steps that can fault. Each runs on the x87 unit in extended precision, tests the
// invalid, division-by-zero and overflow flags right after the step, and throws FloatFault.
Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);
Extended CheckedMul(Extended a, Extended b);
Extended CheckedDiv(Extended a, Extended b);
// A division whose zero divisor is reported as a division by zero, 0 / 0 included.
Extended CheckedQuotient(Extended a, Extended b);
Extended CheckedSqrt(Extended x);
Extended CheckedLog2(Extended x);
Extended CheckedExp2(Extended x);
Extended CheckedSin(Extended x);
Extended CheckedCos(Extended x);
Extended CheckedAtan(Extended x);

}  // namespace calc
