#include "requirement.h"

#include <cstdlib>
#include <string_view>

namespace calc::tests {

bool EverythingRequired() {
    const char* value = std::getenv("CALC_TEST_REQUIRE_ALL");
    return value != nullptr && std::string_view(value) != "" && std::string_view(value) != "0";
}

}  // namespace calc::tests
