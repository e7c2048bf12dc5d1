#include "fault.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <functional>
#include <tuple>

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

// Runs one step on the x87 unit. The operands are copied to volatile memory before the flags are
// cleared and read from it after, and the result is written to volatile memory before the flags
// are tested, so the step can be neither folded at compile time nor moved across the flag calls.
template <typename Step, typename... Operands>
Extended Checked(Step step, Operands... operands) {
    const std::array<volatile Extended, sizeof...(Operands)> held{operands...};
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile Extended result = std::apply(step, held);
    ThrowOnFault();
    return result;
}

}  // namespace

Extended CheckedAdd(Extended a, Extended b) {
    return Checked(std::plus<>(), a, b);
}
Extended CheckedSub(Extended a, Extended b) {
    return Checked(std::minus<>(), a, b);
}
Extended CheckedMul(Extended a, Extended b) {
    return Checked(std::multiplies<>(), a, b);
}
Extended CheckedDiv(Extended a, Extended b) {
    return Checked(std::divides<>(), a, b);
}
Extended CheckedSqrt(Extended x) {
    return Checked(sqrtl, x);
}
Extended CheckedLog2(Extended x) {
    return Checked(log2l, x);
}
Extended CheckedExp2(Extended x) {
    return Checked(exp2l, x);
}
Extended CheckedSin(Extended x) {
    return Checked(sinl, x);
}
Extended CheckedCos(Extended x) {
    return Checked(cosl, x);
}
Extended CheckedAtan(Extended x) {
    return Checked(atanl, x);
}

Extended CheckedQuotient(Extended a, Extended b) {
    if (b == 0) throw FloatFault(kDivisionByZero);
    return CheckedDiv(a, b);
}

}  // namespace calc
