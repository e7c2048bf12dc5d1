#pragma once

#include <ctime>

namespace calc::tests {

// A reading of the clock as the status line gets it; the weekday only where a test needs it.
inline std::tm At(int year, int month, int day, int hour, int minute, int second, int weekday = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_wday = weekday;
    return t;
}

}  // namespace calc::tests
