#include "entry_parse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "c_locale.h"
#include "entry.h"

namespace calc {

namespace {

constexpr char kSeparator = ',';
constexpr int kExponentDigitsStop = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<Extended> ParseExtended(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string mantissa;
    long long fractionDigits = 0;
    bool readSomething = false;
    while (i < n && IsDigit(text[i])) {
        mantissa += text[i++];
        readSomething = true;
    }
    if (i < n && text[i] == kSeparator) {
        ++i;
        readSomething = true;
        while (i < n && IsDigit(text[i])) {
            mantissa += text[i++];
            ++fractionDigits;
        }
    }
    if (!readSomething) return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && exponent < kExponentDigitsStop)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (i < n && text[i] == ' ')
        ++i;
    if (i != n) return std::nullopt;

    if (mantissa.empty()) mantissa = "0";
    const std::string decimal = mantissa + "e" + std::to_string(exponent - fractionDigits);
    Extended value = strtold_l(decimal.c_str(), nullptr, CLocale());
    if (std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
}

IntegerReading ParseInteger(std::string_view text) {
    const std::size_t n = text.size();
    if (n == 0) return {0, 1};
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    std::uint64_t value = 0;
    auto failAt = [&](std::size_t index) {
        return IntegerReading{static_cast<std::int32_t>(static_cast<std::uint32_t>(value)),
                              index + 1};
    };
    if (i >= n) return failAt(i);

    for (; i < n; ++i) {
        char c = text[i];
        int digit;
        if (hex) {
            if (static_cast<unsigned char>(c) >= 'a') c = static_cast<char>(c - 32);
            if (IsDigit(c)) {
                digit = c - '0';
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return failAt(i);
            }
            if (value > 0x0FFFFFFF) return failAt(i);
            value = value * 16 + digit;
        } else {
            if (!IsDigit(c)) return failAt(i);
            if (value > 214748364) return failAt(i);
            value = value * 10 + (c - '0');
        }
    }

    if (hex) {
        // The digits are the 32-bit two's-complement pattern.
        const auto pattern = static_cast<std::uint32_t>(value);
        const std::uint32_t result = negative ? 0u - pattern : pattern;
        return {static_cast<std::int32_t>(result), 0};
    }
    if (value > 2147483647u && !(negative && value == 2147483648u)) return failAt(n - 1);
    const auto magnitude = static_cast<std::uint32_t>(value);
    return {static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude), 0};
}

void ShowInteger(EngineState& s, std::int32_t value) {
    s.DisplayText = std::to_string(value);
    PadDisplay(s);
}

bool LoadScratchText(EngineState& s) {
    if (s.DisplayText.empty()) return false;
    std::string& t = s.ScratchText;
    t = s.DisplayText;
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    return !t.empty();
}

void NormalizeEntry(EngineState& s) {
    if (!LoadScratchText(s)) return;
    std::string& t = s.ScratchText;

    // Bare letters: a character above "9" makes the text hexadecimal unless it has an exponent
    // mark, a suffix or a prefix.
    const bool hasLetter =
        std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) > '9'; });
    if (hasLetter && t.find_first_of("$eh") == std::string::npos) t.insert(0, 1, '$');

    if (t.back() == 'h') {
        t.pop_back();
        t.insert(0, 1, '$');
    }
    if (t.front() != '$') return;

    ShowInteger(s, ParseInteger(t).value);
    s.ScratchText = s.DisplayText;
}

bool ReadEntry(EngineState& s, Extended& reg) {
    NormalizeEntry(s);
    if (const auto value = ParseExtended(s.DisplayText)) {
        reg = *value;
        return true;
    }
    s.DisplayText = "0";
    return false;
}

}  // namespace calc
