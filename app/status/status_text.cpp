#include "status_text.h"

#include <langinfo.h>

#include <algorithm>
#include <cctype>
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

// A strftime pattern cut into conversions ("%H", "%OM", "%-d") and the literal text between them.
struct PatternPiece {
    std::string text;
    char conversion;  // the conversion's letter; 0 for literal text
};

std::vector<PatternPiece> SplitPattern(std::string_view pattern) {
    std::vector<PatternPiece> pieces;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            if (pieces.empty() || pieces.back().conversion != 0) pieces.push_back({{}, 0});
            pieces.back().text += pattern[i++];
            continue;
        }
        // Flags, field width and the E or O modifier come between the '%' and the letter.
        std::size_t end = i + 1;
        while (end + 1 < pattern.size() &&
               std::string_view("_-0^#123456789EO").find(pattern[end]) != std::string_view::npos)
            ++end;
        pieces.push_back({std::string(pattern.substr(i, end - i + 1)), pattern[end]});
        i = end + 1;
    }
    return pieces;
}

std::string JoinPattern(const std::vector<PatternPiece>& pieces) {
    std::string out;
    for (const PatternPiece& piece : pieces)
        out += piece.text;
    return out;
}

bool IsLiteral(const std::vector<PatternPiece>& pieces, std::size_t index) {
    return index < pieces.size() && pieces[index].conversion == 0;
}

// Blanks and ASCII punctuation only: a separator such as ":" or ", ", not a unit such as "秒".
bool IsSeparator(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && !std::isalnum(byte);
    });
}

// %T, %r and %X written out, so that their seconds can be found.
std::string ExpandedTimePattern(std::string_view pattern, locale_t locale) {
    std::string out;
    for (const PatternPiece& piece : SplitPattern(pattern)) {
        switch (piece.conversion) {
            case 'T':
                out += "%H:%M:%S";
                break;
            case 'r':
                out += nl_langinfo_l(T_FMT_AMPM, locale);
                break;
            case 'X':
                out += nl_langinfo_l(T_FMT, locale);
                break;
            default:
                out += piece.text;
        }
    }
    return out;
}

void TrimTrailingBlanks(std::string& text) {
    while (!text.empty() && kBlanks.find(text.back()) != std::string_view::npos)
        text.pop_back();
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

std::string WithoutSeconds(std::string_view timePattern, locale_t locale) {
    std::vector<PatternPiece> pieces = SplitPattern(ExpandedTimePattern(timePattern, locale));
    const auto seconds = std::find_if(pieces.begin(), pieces.end(),
                                      [](const PatternPiece& p) { return p.conversion == 'S'; });
    if (seconds == pieces.end()) return std::string(timePattern);
    const auto at = static_cast<std::size_t>(seconds - pieces.begin());
    if (at > 0 && IsLiteral(pieces, at - 1) && IsSeparator(pieces[at - 1].text)) {
        // A separator in front ("%M:%S"): it goes with the seconds.
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at) - 1,
                     pieces.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        return JoinPattern(pieces);
    }
    // A unit after the seconds ("%S秒", "%S초"): it goes with them, up to the next blank, and
    // one blank stays between what comes before and after.
    if (IsLiteral(pieces, at + 1)) {
        std::string& after = pieces[at + 1].text;
        after.erase(0, std::min(after.find_first_of(kBlanks), after.size()));
        const bool blankFollows = after.empty() || kBlanks.find(after.front()) != std::string::npos;
        if (blankFollows && at > 0 && IsLiteral(pieces, at - 1))
            TrimTrailingBlanks(pieces[at - 1].text);
    }
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at));
    return JoinPattern(pieces);
}

std::string WithoutWeekday(std::string_view datePattern) {
    std::vector<PatternPiece> pieces = SplitPattern(datePattern);
    for (std::size_t at = 0; at < pieces.size();) {
        if (pieces[at].conversion != 'A' && pieces[at].conversion != 'a') {
            ++at;
            continue;
        }
        // The separator after it when something follows ("%A, %d"), else the one before ("%d %A").
        std::size_t first = at;
        std::size_t last = at;
        if (IsLiteral(pieces, at + 1) && IsSeparator(pieces[at + 1].text) &&
            at + 2 < pieces.size()) {
            last = at + 1;
        } else if (at > 0 && IsLiteral(pieces, at - 1) && IsSeparator(pieces[at - 1].text)) {
            first = at - 1;
        }
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                     pieces.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        at = first;
    }
    return Trimmed(JoinPattern(pieces));
}

std::string WithLeadingZero(std::string timeText, std::size_t shortBelow) {
    if (CharacterCount(timeText) < shortBelow) timeText.insert(0, "0");
    return timeText;
}

std::string TimeText(const std::tm& time, locale_t locale) {
    return WithLeadingZero(Trimmed(Format(LongTimePattern(locale).c_str(), time, locale)));
}

std::string DateText(const std::tm& date, locale_t locale) {
    return Trimmed(Format(ShortDatePattern(locale).c_str(), date, locale));
}

std::string StatusText(const std::tm& time, const std::tm& date, locale_t locale,
                       StatusDetail detail) {
    if (detail == StatusDetail::Full) {
        const std::string timeText = TimeText(time, locale);
        return " " + DateText(date, locale) + "   " + timeText;
    }
    const std::string timePattern = WithoutSeconds(LongTimePattern(locale), locale);
    const std::string timeText =
        WithLeadingZero(Trimmed(Format(timePattern.c_str(), time, locale)), 5);
    if (detail == StatusDetail::TimeOnly) return " " + timeText;
    std::string datePattern = ShortDatePattern(locale);
    if (detail == StatusDetail::NoSecondsNoWeekday) datePattern = WithoutWeekday(datePattern);
    return " " + Trimmed(Format(datePattern.c_str(), date, locale)) + "   " + timeText;
}

}  // namespace calc::app
