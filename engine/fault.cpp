#include "fault.h"

#include <cfenv>
#include <cmath>

namespace calc {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && text.back() > '.') text += '.';
    return text;
}

namespace {

void ThrowOnFault() {
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (flags & FE_INVALID) throw FloatFault(kInvalidOperation);
    if (flags & FE_DIVBYZERO) throw FloatFault(kDivisionByZero);
    if (flags & FE_OVERFLOW) throw FloatFault(kOverflow);
}

// The operands are read from volatile memory after the flags are cleared and the result is
// written to volatile memory before they are tested, so the step can be neither folded at
// compile time nor moved across the flag calls.
template <typename Step>
Extended RunChecked(Step step) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile Extended result = step();
    ThrowOnFault();
    return result;
}

}  // namespace

Extended CheckedAdd(Extended a, Extended b) {
    volatile Extended x = a, y = b;
    return RunChecked([&] { return x + y; });
}

Extended CheckedSub(Extended a, Extended b) {
    volatile Extended x = a, y = b;
    return RunChecked([&] { return x - y; });
}

Extended CheckedMul(Extended a, Extended b) {
    volatile Extended x = a, y = b;
    return RunChecked([&] { return x * y; });
}

Extended CheckedDiv(Extended a, Extended b) {
    volatile Extended x = a, y = b;
    return RunChecked([&] { return x / y; });
}

Extended CheckedQuotient(Extended a, Extended b) {
    if (b == 0) throw FloatFault(kDivisionByZero);
    return CheckedDiv(a, b);
}

Extended CheckedSqrt(Extended a) {
    volatile Extended x = a;
    return RunChecked([&] { return sqrtl(x); });
}

Extended CheckedLog2(Extended a) {
    volatile Extended x = a;
    return RunChecked([&] { return log2l(x); });
}

Extended CheckedExp2(Extended a) {
    volatile Extended x = a;
    return RunChecked([&] { return exp2l(x); });
}

Extended CheckedSin(Extended a) {
    volatile Extended x = a;
    return RunChecked([&] { return sinl(x); });
}

Extended CheckedCos(Extended a) {
    volatile Extended x = a;
    return RunChecked([&] { return cosl(x); });
}

Extended CheckedAtan(Extended a) {
    volatile Extended x = a;
    return RunChecked([&] { return atanl(x); });
}

}  // namespace calc
