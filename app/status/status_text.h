#pragma once

#include <locale.h>

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace calc::app {

// The locale's long time format as a strftime pattern: the locale's own time representation
// (T_FMT), which shows hours, minutes and seconds with the locale's separators and, in a locale
// that keeps a 12-hour clock (en_US: "%r"), the hour on that clock with the AM/PM mark. Time-zone
// fields, which some locales append (en_IN: "%I:%M:%S %p %Z"), are dropped: the status line shows
// the time of day only.
std::string LongTimePattern(locale_t locale);

// The locale's short date format (D_FMT): 14.12.2025 in ru_RU and de_DE, 12/14/2025 in en_US.
std::string ShortDatePattern(locale_t locale);

// How much of the date and time the status text holds. Full is the locale's short date and long
// time; the others are the compact forms for a field too narrow for it, each shorter than the one
// before: the time without its seconds, then also the date without its weekday, then the time
// alone (without seconds).
enum class StatusDetail { Full, NoSeconds, NoSecondsNoWeekday, TimeOnly };

// A time pattern without its seconds and the separator or unit that goes with them:
// "%H:%M:%S" gives "%H:%M", "%I:%M:%S %p" gives "%I:%M %p", "%H時%M分%S秒" gives "%H時%M分" and
// "%H시 %M분 %S초" gives "%H시 %M분". %T, %r and %X are first written out (the last two in the
// locale's own patterns). A pattern without seconds is returned as it is.
std::string WithoutSeconds(std::string_view timePattern, locale_t locale);

// A date pattern without the weekday (%A, %a) and the blanks or punctuation that joined it to the
// rest: "%A %e %B %Y" gives "%e %B %Y", "%A, %d %B, %Y" gives "%d %B, %Y".
std::string WithoutWeekday(std::string_view datePattern);

// Puts one "0" in front of a time text of fewer than `shortBelow` characters (UTF-8), so 9:05:07
// becomes 09:05:07; a longer text, such as 9:05:07 AM, stays as it is. A time without seconds is
// short below 5 characters (9:05).
std::string WithLeadingZero(std::string timeText, std::size_t shortBelow = 8);

// The time of day in the long time format, blanks trimmed, with the leading zero above.
std::string TimeText(const std::tm& time, locale_t locale);

// The date in the short date format, blanks trimmed (bg_BG pads the day with one: "%e").
std::string DateText(const std::tm& date, locale_t locale);

// The status text: one blank, the date, three blanks, the time. The clock is read twice, time
// first, so the two readings are separate arguments. UTF-8 when the locale's character set is.
// A compact detail leaves out what it names; the time alone is one blank and the time.
std::string StatusText(const std::tm& time, const std::tm& date, locale_t locale,
                       StatusDetail detail = StatusDetail::Full);

}  // namespace calc::app
