# Reads tests/locales.txt, the locales the tests run in (scripts/install-deps.sh generates them):
#   CALC_TEST_LOCALES     every locale of the list
#   CALC_DECIMAL_LOCALES  those whose decimal point is not the point, and for each of them
#   CALC_DECIMAL_POINT_<locale>  that decimal point
# and writes calc_test_locales.h (target calc_test_locales), whose CALC_STATUS_FIT_LOCALES lists
# the status line's fitting cases as {"name.UTF-8", QFontDatabase::System} entries.
set(calc_locale_list ${PROJECT_SOURCE_DIR}/tests/locales.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${calc_locale_list})
file(STRINGS ${calc_locale_list} calc_locale_lines ENCODING UTF-8)
set(CALC_TEST_LOCALES)
set(CALC_DECIMAL_LOCALES)
set(calc_status_fit_entries)
foreach(line IN LISTS calc_locale_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" words "${line}")
  list(POP_FRONT words locale)
  if(NOT locale MATCHES "^[a-z]+_[A-Z]+$")
    message(FATAL_ERROR "tests/locales.txt: \"${locale}\" is not a locale name like de_DE")
  endif()
  list(APPEND CALC_TEST_LOCALES ${locale})
  foreach(use IN LISTS words)
    if(use MATCHES "^status=([A-Za-z]+)$")
      list(APPEND calc_status_fit_entries
        "{\"${locale}.UTF-8\", QFontDatabase::${CMAKE_MATCH_1}}")
    elseif(use MATCHES "^decimal=(.+)$")
      list(APPEND CALC_DECIMAL_LOCALES ${locale})
      set(CALC_DECIMAL_POINT_${locale} "${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "tests/locales.txt: ${locale}: unknown use \"${use}\"")
    endif()
  endforeach()
endforeach()
list(JOIN calc_status_fit_entries ", " calc_status_fit_locales)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/calc_test_locales.h CONTENT [=[
// Made by CMake from tests/locales.txt; edit that, not this.
#pragma once

// The locales the status line is fitted in, with the writing system of their dates and times.
#define CALC_STATUS_FIT_LOCALES @calc_status_fit_locales@
]=] @ONLY)
add_library(calc_test_locales INTERFACE)
target_include_directories(calc_test_locales INTERFACE ${PROJECT_BINARY_DIR}/generated)

# calc_require_test_locales(LOCALE...): fails the configure step when a test names a locale
# (de_DE or de_DE.UTF-8; C and C.UTF-8 are always there) that tests/locales.txt does not list, and
# so that install-deps.sh would not generate.
function(calc_require_test_locales)
  foreach(name IN LISTS ARGN)
    string(REGEX REPLACE "\\.UTF-8$" "" locale "${name}")
    if(NOT locale STREQUAL "C" AND NOT locale IN_LIST CALC_TEST_LOCALES)
      message(FATAL_ERROR "a test runs in ${name}, which tests/locales.txt does not list")
    endif()
  endforeach()
endfunction()
