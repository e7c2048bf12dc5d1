#pragma once

#include <locale.h>

#include <ctime>
#include <string>

namespace calc::app {

// The locale's long time format as a strftime pattern: the locale's own time representation
// (T_FMT), which shows hours, minutes and seconds with the locale's separators and, in a locale
// that keeps a 12-hour clock (en_US: "%r"), the hour on that clock with the AM/PM mark. Time-zone
// fields, which some locales append (en_IN: "%I:%M:%S %p %Z"), are dropped: the status line shows
// the time of day only.
std::string LongTimePattern(locale_t locale);

// The locale's short date format (D_FMT): 14.12.2025 in ru_RU and de_DE, 12/14/2025 in en_US.
std::string ShortDatePattern(locale_t locale);

// Puts one "0" in front of a time text of fewer than 8 characters (UTF-8), so 9:05:07 becomes
// 09:05:07; a longer text, such as 9:05:07 AM, stays as it is.
std::string WithLeadingZero(std::string timeText);

// The time of day in the long time format, blanks trimmed, with the leading zero above.
std::string TimeText(const std::tm& time, locale_t locale);

// The date in the short date format, blanks trimmed (bg_BG pads the day with one: "%e").
std::string DateText(const std::tm& date, locale_t locale);

// The status text: one blank, the date, three blanks, the time. The clock is read twice, time
// first, so the two readings are separate arguments. UTF-8 when the locale's character set is.
std::string StatusText(const std::tm& time, const std::tm& date, locale_t locale);

}  // namespace calc::app
