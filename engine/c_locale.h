#pragma once

#include <locale.h>

namespace calc {

// The engine's number texts never follow the process locale, which the window's toolkit sets from
// the environment: a decimal point of another length or byte would garble every value.
inline locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// While it lives, the calling thread formats and reads numbers in the "C" locale.
class CLocaleScope {
  public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    locale_t previous_;
};

}  // namespace calc
