// The window's toolkit sets the process locale from the environment, so the engine tests do the
// same: CTest runs them again under locales whose decimal point is not the point, and the engine
// must give the same texts and values there.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace calc::testing {
namespace {

class ProcessLocale final : public ::testing::Environment {
  public:
    void SetUp() override {
        const char* chosen = std::setlocale(LC_ALL, "");
        // Set by the runs that must happen in a given locale: a locale that is not installed
        // would leave the process in "C" and let those runs pass without testing anything.
        const char* expected = std::getenv("CALC_TEST_DECIMAL_POINT");
        if (expected == nullptr) return;
        ASSERT_NE(chosen, nullptr) << "the locale of the environment is not installed";
        ASSERT_STREQ(std::localeconv()->decimal_point, expected);
    }
};

[[maybe_unused]] const ::testing::Environment* const kProcessLocale =
    ::testing::AddGlobalTestEnvironment(new ProcessLocale);

}  // namespace
}  // namespace calc::testing
