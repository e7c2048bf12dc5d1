# What makes the same sources give the same package, whenever and wherever they are built:
#   CALC_SOURCE_DATE_EPOCH  the one time the package holds: SOURCE_DATE_EPOCH when the build is
#                           given one, as a distribution's build is; otherwise the date of the
#                           newest entry of packaging/changelog, as Debian's tools take it
#   CALC_RELEASE_DATE       that time's day (UTC), for the AppStream metadata
#   calc_reproducible_compile_options  no build folder in the program's strings (__FILE__)
#   CALC_RCC_OPTIONS        resources without their files' times, which differ with each clone
#                           and each build
# Installed folders get fixed permissions rather than the builder's umask's.

set(calc_changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${calc_changelog})

# calc_days_from_civil(VAR YEAR MONTH DAY): VAR is the number of days from 1970-01-01 to the
# date of the proleptic Gregorian calendar, counted in 400-year eras that begin on 1 March.
function(calc_days_from_civil var year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
    "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${var} ${days} PARENT_SCOPE)
endfunction()

# The newest entry's trailer, such as " -- Name <mail>  Wed, 16 Dec 2026 00:00:00 +0000".
file(STRINGS ${calc_changelog} calc_changelog_trailers REGEX "^ -- ")
list(GET calc_changelog_trailers 0 calc_newest_trailer)
set(calc_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(calc_two "([0-9][0-9])")
if(NOT calc_newest_trailer MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) \
${calc_two}:${calc_two}:${calc_two} ([+-])${calc_two}${calc_two}$")
  message(FATAL_ERROR "packaging/changelog: no date in \"${calc_newest_trailer}\"")
endif()
set(calc_day ${CMAKE_MATCH_1})
set(calc_month_name ${CMAKE_MATCH_2})
set(calc_year ${CMAKE_MATCH_3})
set(calc_hour ${CMAKE_MATCH_4})
set(calc_minute ${CMAKE_MATCH_5})
set(calc_second ${CMAKE_MATCH_6})
set(calc_zone_sign ${CMAKE_MATCH_7})
set(calc_zone_hours ${CMAKE_MATCH_8})
set(calc_zone_minutes ${CMAKE_MATCH_9})
# Leading zeros are no part of math()'s numbers.
foreach(name day hour minute second zone_hours zone_minutes)
  string(REGEX REPLACE "^0([0-9])" "\\1" calc_${name} ${calc_${name}})
endforeach()
list(FIND calc_months ${calc_month_name} calc_month)
if(calc_month LESS 0)
  message(FATAL_ERROR "packaging/changelog: no month in \"${calc_newest_trailer}\"")
endif()
math(EXPR calc_month "${calc_month} + 1")
math(EXPR calc_zone_offset "${calc_zone_hours} * 3600 + ${calc_zone_minutes} * 60")
if(calc_zone_sign STREQUAL "-")
  math(EXPR calc_zone_offset "0 - ${calc_zone_offset}")
endif()
calc_days_from_civil(calc_days ${calc_year} ${calc_month} ${calc_day})
math(EXPR calc_changelog_epoch "${calc_days} * 86400 + ${calc_hour} * 3600 + ${calc_minute} * 60
  + ${calc_second} - (${calc_zone_offset})")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CALC_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT CALC_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR
      "SOURCE_DATE_EPOCH is \"${CALC_SOURCE_DATE_EPOCH}\", not seconds since 1970")
  endif()
else()
  set(CALC_SOURCE_DATE_EPOCH ${calc_changelog_epoch})
endif()
# string(TIMESTAMP) tells the time of SOURCE_DATE_EPOCH when it is set.
set(calc_given_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${CALC_SOURCE_DATE_EPOCH})
string(TIMESTAMP CALC_RELEASE_DATE "%Y-%m-%d" UTC)
if(calc_given_epoch STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
else()
  set(ENV{SOURCE_DATE_EPOCH} "${calc_given_epoch}")
endif()

# The source and build folders' names leave the program's strings; the build folder is named
# last, so that GCC, which takes the last matching map, applies it to a build folder inside the
# sources.
set(calc_reproducible_compile_options
  "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/="
  "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")

# rcc's first format has no time stamps; the program reads none of its resources' times.
set(CALC_RCC_OPTIONS --format-version 1)

set(calc_folder_permissions
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${calc_folder_permissions})
