#include "time_locale.h"

namespace calc::app {

namespace {
// Date and time patterns come from LC_TIME; LC_CTYPE decides the character set of the texts.
constexpr int kCategories = LC_TIME_MASK | LC_CTYPE_MASK;
}  // namespace

TimeLocale::TimeLocale(const char* name) : locale_(newlocale(kCategories, name, nullptr)) {
    found_ = locale_ != nullptr;
    if (!found_) locale_ = newlocale(kCategories, "C", nullptr);
}

TimeLocale::~TimeLocale() {
    if (locale_ != nullptr) freelocale(locale_);
}

}  // namespace calc::app
