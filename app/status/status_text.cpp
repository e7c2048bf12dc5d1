#include "status_text.h"

#include <langinfo.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace calc::app {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

// Removes %Z and %z with the blanks that joined them to the rest of the pattern.
std::string WithoutTimeZone(std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char conversion = pattern[i + 1];
            if (conversion == 'Z' || conversion == 'z') {
                while (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
                    out.pop_back();
                ++i;
                continue;
            }
            out += pattern[i];
            out += conversion;
            ++i;
            continue;
        }
        out += pattern[i];
    }
    return Trimmed(out);
}

std::string Format(const char* pattern, const std::tm& when, locale_t locale) {
    if (*pattern == '\0') return {};
    std::vector<char> buffer(64);
    // strftime gives 0 both for "too small" and for an empty text; the size cap settles which.
    while (buffer.size() <= 4096) {
        const std::size_t length = strftime_l(buffer.data(), buffer.size(), pattern, &when, locale);
        if (length != 0) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

std::string LongTimePattern(locale_t locale) {
    std::string pattern = WithoutTimeZone(nl_langinfo_l(T_FMT, locale));
    return pattern.empty() ? "%H:%M:%S" : pattern;
}

std::string ShortDatePattern(locale_t locale) {
    return nl_langinfo_l(D_FMT, locale);
}

std::string WithLeadingZero(std::string timeText) {
    if (CharacterCount(timeText) < 8) timeText.insert(0, "0");
    return timeText;
}

std::string TimeText(const std::tm& time, locale_t locale) {
    return WithLeadingZero(Trimmed(Format(LongTimePattern(locale).c_str(), time, locale)));
}

std::string DateText(const std::tm& date, locale_t locale) {
    return Trimmed(Format(ShortDatePattern(locale).c_str(), date, locale));
}

std::string StatusText(const std::tm& time, const std::tm& date, locale_t locale) {
    const std::string timeText = TimeText(time, locale);
    return " " + DateText(date, locale) + "   " + timeText;
}

}  // namespace calc::app
