#include "value_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "c_locale.h"
#include "entry.h"

namespace calc {

const Extended kPi = 0xC90FDAA22168C235p-62L;
const Extended kEulerKey = 0xADF85458A2BB465Dp-62L;

namespace {

constexpr char kSeparator = ',';
constexpr int kShownDigits = 17;

struct DecimalDigits {
    std::string digits;  // significant digits, no trailing zeros
    int exponent;        // the value is 0.d1d2d3... times ten to this power
};

// The exact binary value rounded to 18 significant digits, then to 17 with a last digit of 5 to 9
// rounding up.
DecimalDigits ToDecimal(Extended magnitude) {
    // glibc converts long double exactly; in the "C" locale the text is always
    // "d.ddddddddddddddddde+NNNN", 18 significant digits with a one-byte point.
    const CLocaleScope cLocale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, kShownDigits - 1);
    const char eighteenth = buffer[1 + kShownDigits];
    int exponent = std::atoi(buffer + 3 + kShownDigits) + 1;

    if (eighteenth >= '5') {
        int i = kShownDigits - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    const auto last = digits.find_last_not_of('0');
    digits.erase(last + 1);
    return {digits, exponent};
}

std::string FixedText(const DecimalDigits& d) {
    const int n = d.exponent;
    if (n > 0) {
        std::string text = d.digits.substr(0, n);
        if (static_cast<int>(text.size()) < n) text.append(n - text.size(), '0');
        if (static_cast<int>(d.digits.size()) > n) text += kSeparator + d.digits.substr(n);
        return text;
    }
    return std::string("0") + kSeparator + std::string(-n, '0') + d.digits;
}

std::string ScientificText(const DecimalDigits& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += kSeparator + d.digits.substr(1);
    text += 'e';
    text += std::to_string(d.exponent - 1);
    return text;
}

std::string UnpaddedText(Extended value) {
    switch (std::fpclassify(value)) {
        case FP_ZERO:
        case FP_SUBNORMAL:
            return "0";
        case FP_INFINITE:
            return std::signbit(value) ? "-INF" : "INF";
        case FP_NAN:
            return "NAN";
        default:
            break;
    }
    const DecimalDigits d = ToDecimal(fabsl(value));
    const std::string sign = std::signbit(value) ? "-" : "";
    const bool fixed = d.exponent >= -3 && d.exponent <= kShownDigits;
    return sign + (fixed ? FixedText(d) : ScientificText(d));
}

// A text longer than the display loses the last digits of its mantissa; they are cut, not rounded.
void CutToDisplay(std::string& text) {
    while (text.size() > DisplayWidth) {
        const auto mark = text.find('e');
        text.erase(mark == std::string::npos ? text.size() - 1 : mark - 1, 1);
    }
}

}  // namespace

std::string FormatValue(Extended value) {
    std::string text = UnpaddedText(value);
    if (text.size() < DisplayWidth) text.insert(0, DisplayWidth - text.size(), ' ');
    CutToDisplay(text);
    return text;
}

void ShowResult(EngineState& s) {
    s.DisplayText = FormatValue(s.Accumulator);
}

void ShowValue(EngineState& s, Extended value) {
    s.DisplayText = FormatValue(value);
}

void EnterPi(EngineState& s) {
    StartNewEntry(s);
    ShowValue(s, kPi);
    s.Colour = DisplayColour::Lime;
}

void EnterE(EngineState& s) {
    StartNewEntry(s);
    ShowValue(s, kEulerKey);
    s.Colour = DisplayColour::Lime;
}

}  // namespace calc
