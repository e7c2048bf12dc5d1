#pragma once

#include <locale.h>

namespace calc::app {

// The date and time conventions of a named POSIX locale, held apart from the process-wide locale
// so that the status line follows the user's regional settings whatever LC_NUMERIC says.
class TimeLocale {
  public:
    // An empty name takes the locale from the environment (LC_ALL, LC_TIME, LANG). A name that
    // does not exist on this system falls back to the "C" locale.
    explicit TimeLocale(const char* name = "");
    ~TimeLocale();
    TimeLocale(const TimeLocale&) = delete;
    TimeLocale& operator=(const TimeLocale&) = delete;

    // True when the named locale exists (the "C" fallback was not needed).
    bool Found() const { return found_; }
    locale_t Get() const { return locale_; }

  private:
    locale_t locale_;
    bool found_;
};

}  // namespace calc::app
