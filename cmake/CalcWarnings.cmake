# Compiler warnings for the calculator's own targets: the same set on every target that compiles
# code. -Werror is a choice (CALC_WERROR): on in the test command and CI, off by default so that
# a newer compiler's new warnings do not stop a packager's build.

set(calc_warning_options -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # When GCC 12 inlines std::string's appends and replacements at -O3, it reports copies of
  # exabytes at negative offsets that may overlap, inside the library's own code (GCC bug
  # 105329): a false positive that no change of ours avoids, so -Wrestrict is off for GCC 12.
  list(APPEND calc_warning_options -Wno-restrict)
endif()

