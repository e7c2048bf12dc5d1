# How the calculator's tests are declared: every test has a tier, which is its CTest label, and a
# time limit that fits the tier unless the test asks for another. A build may leave tiers out
# (CALC_TEST_TIERS), and then compiles nothing that only they need.
#
#   engine   the engine, its tools and the checks of its tables; no Qt
#   window   the window and its parts on Qt's offscreen platform
#   x11      on a private Xvfb display of the test's own
#   desktop  under window managers, notification areas, Wayland or a screen reader
#   package  the Debian package, its manual page and Debian's checks on them
#   fuzz     the engine's fuzzer and its checker

set(calc_test_tiers engine window x11 desktop package fuzz)
set(CALC_TEST_TIERS "${calc_test_tiers}" CACHE STRING
  "The test tiers this build compiles and runs (a list of: ${calc_test_tiers})")
foreach(tier IN LISTS CALC_TEST_TIERS)
  if(NOT tier IN_LIST calc_test_tiers)
    message(FATAL_ERROR "CALC_TEST_TIERS: unknown tier \"${tier}\"; the tiers are: ${calc_test_tiers}")
  endif()
endforeach()

# Seconds a test of each tier may take: a unit test answers in seconds; a session starts servers.
set(calc_test_timeout_engine 30)
set(calc_test_timeout_window 30)
set(calc_test_timeout_x11 120)
set(calc_test_timeout_desktop 180)
set(calc_test_timeout_package 300)
set(calc_test_timeout_fuzz 600)

# What the tests of a tier run with. The Qt tests' own main chooses the offscreen platform and
# keeps LeakSanitizer from reporting the caches of Qt and the system's libraries; the programs
# that the session tests start need the latter said in their environment.
set(calc_test_environment_x11 "ASAN_OPTIONS=detect_leaks=0")
set(calc_test_environment_desktop "ASAN_OPTIONS=detect_leaks=0")
set(calc_test_environment_package "ASAN_OPTIONS=detect_leaks=0")
# The scripts of the tiers that look for the program's window find it by its title, which follows
# the project's version. A discovered test takes one variable only, so they get it from
# calc_add_test; the C++ tests include calc_project.h.
set(calc_test_titled_tiers x11 desktop package)

# calc_tier_enabled(VAR TIER...): VAR is true when the build runs any of the tiers.
function(calc_tier_enabled var)
  set(${var} FALSE PARENT_SCOPE)
  foreach(tier IN LISTS ARGN)
    if(NOT tier IN_LIST calc_test_tiers)
      message(FATAL_ERROR "unknown test tier \"${tier}\"")
    endif()
    if(tier IN_LIST CALC_TEST_TIERS)
      set(${var} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The lock that keeps the tests that compare a time apart from each other and from the heaviest
# tests (see TIMING and HEAVY below).
set(calc_timing_lock calc_timing)
# Every test that starts processes runs through this script, which marks them for no_process_left.
set(calc_with_run_mark ${CMAKE_CURRENT_LIST_DIR}/../tests/with_run_mark.sh)

# Sets PROPERTIES_VAR to the CTest properties of a test of TIER (its label, its time limit:
# TIMEOUT or the tier's, and the given PROPERTIES) and ENVIRONMENT_VAR to its environment (the
# tier's, then ENVIRONMENT). PROCESSES marks a test that starts processes (servers, buses, the
# program), after which no_process_left looks for any left; its tier joins the global property
# calc_process_tiers, the tiers that no_process_left follows. TIMING marks a test that compares
# a time (a ping's answer, a paste's end, an icon's arrival) with a bound, HEAVY one that keeps
# a core busy (a compositor rendering in software, Debian's package checker): CTest runs no
# two of them at once, so that neither slows a timed test down.
function(calc_test_properties properties_var environment_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PROCESSES;TIMING;HEAVY" "TIMEOUT"
    "TIER;ENVIRONMENT;PROPERTIES")
  if(NOT arg_TIER)
    message(FATAL_ERROR "a test needs one of the tiers ${calc_test_tiers}")
  endif()
  foreach(tier IN LISTS arg_TIER)
    if(NOT tier IN_LIST calc_test_tiers)
      message(FATAL_ERROR "a test needs one of the tiers ${calc_test_tiers}, not \"${tier}\"")
    endif()
  endforeach()
  list(GET arg_TIER 0 first_tier)
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${calc_test_timeout_${first_tier}})
  endif()
  set(properties LABELS ${first_tier} TIMEOUT ${arg_TIMEOUT})
  if(arg_PROCESSES)
    list(APPEND properties FIXTURES_REQUIRED test_processes)
    set_property(GLOBAL APPEND PROPERTY calc_process_tiers ${arg_TIER})
  endif()
  if(arg_TIMING OR arg_HEAVY)
    list(APPEND properties RESOURCE_LOCK ${calc_timing_lock})
  endif()
  list(APPEND properties ${arg_PROPERTIES})
  set(${properties_var} "${properties}" PARENT_SCOPE)
  set(${environment_var} ${calc_test_environment_${first_tier}} ${arg_ENVIRONMENT} PARENT_SCOPE)
endfunction()

# calc_add_test(NAME name TIER tier... COMMAND command... [TIMEOUT s] [PROCESSES] [TIMING]
#               [HEAVY] [ENVIRONMENT var=value...] [PROPERTIES name value...])
# Adds one test, unless the build leaves its tier out. A test of several tiers (a check that
# follows them all) runs where the build runs any of them, and carries the label of each it runs;
# its time limit and environment are those of the first tier.
function(calc_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "PROCESSES;TIMING;HEAVY" "NAME;TIMEOUT"
    "TIER;COMMAND;ENVIRONMENT;PROPERTIES")
  calc_tier_enabled(enabled ${arg_TIER})
  if(NOT enabled)
    return()
  endif()
  set(marks)
  foreach(mark PROCESSES TIMING HEAVY)
    if(arg_${mark})
      list(APPEND marks ${mark})
    endif()
  endforeach()
  calc_test_properties(properties environment TIER ${arg_TIER} TIMEOUT "${arg_TIMEOUT}"
    ${marks} ENVIRONMENT ${arg_ENVIRONMENT} PROPERTIES ${arg_PROPERTIES})
  foreach(tier IN LISTS arg_TIER)
    if(tier IN_LIST calc_test_titled_tiers)
      list(APPEND environment "CALC_WINDOW_TITLE=${CALC_WINDOW_TITLE}")
      break()
    endif()
  endforeach()
  if(arg_PROCESSES)
    list(PREPEND arg_COMMAND ${calc_with_run_mark})
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  set_tests_properties(${arg_NAME} PROPERTIES ${properties})
  set(labels)
  foreach(tier IN LISTS arg_TIER)
    if(tier IN_LIST CALC_TEST_TIERS)
      list(APPEND labels ${tier})
    endif()
  endforeach()
  set_property(TEST ${arg_NAME} PROPERTY LABELS ${labels})
  set_property(GLOBAL APPEND PROPERTY calc_declared_tests ${arg_NAME})
  if(environment)
    set_property(TEST ${arg_NAME} PROPERTY ENVIRONMENT ${environment})
  endif()
endfunction()

# Each GoogleTest case runs as a test of its own, in a process of its own, unless this is off:
# each test program then runs its cases in one process, as one test. A process for each case costs
# the most under the sanitizers, whose start and end take a fifth of a second each time.
option(CALC_TEST_EACH_CASE "Each GoogleTest case a test of its own" ON)
# The time limit of a test program run whole, in time limits of one of its cases.
set(calc_test_whole_program_cases 10)

# calc_discover_tests(target TIER tier [TIMEOUT s] [TIMING] [TEST_SUFFIX suffix]
#                     [TEST_FILTER filter] [ENVIRONMENT var=value...])
# Adds each GoogleTest case of TARGET (or of them those TEST_FILTER picks) as a test of its own,
# unless the build leaves the tier out; with CALC_TEST_EACH_CASE off, the program's cases as one
# test named TARGET followed by TEST_SUFFIX. TIMEOUT is a case's limit. TIMING is that of
# calc_add_test. A test that starts processes needs the mark that calc_add_test gives it, so it
# is declared there.
function(calc_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TIMING" "TIER;TIMEOUT;TEST_SUFFIX;TEST_FILTER"
    "ENVIRONMENT")
  calc_tier_enabled(enabled ${arg_TIER})
  if(NOT enabled)
    return()
  endif()
  set(marks)
  if(arg_TIMING)
    set(marks TIMING)
  endif()
  if(NOT CALC_TEST_EACH_CASE)
    if(NOT arg_TIMEOUT)
      set(arg_TIMEOUT ${calc_test_timeout_${arg_TIER}})
    endif()
    math(EXPR timeout "${arg_TIMEOUT} * ${calc_test_whole_program_cases}")
    set(filter)
    if(arg_TEST_FILTER)
      set(filter --gtest_filter=${arg_TEST_FILTER})
    endif()
    calc_add_test(NAME ${target}${arg_TEST_SUFFIX} TIER ${arg_TIER} TIMEOUT ${timeout} ${marks}
      COMMAND $<TARGET_FILE:${target}> ${filter} ENVIRONMENT ${arg_ENVIRONMENT})
    return()
  endif()
  calc_test_properties(properties environment TIER ${arg_TIER} TIMEOUT "${arg_TIMEOUT}"
    ${marks} ENVIRONMENT ${arg_ENVIRONMENT})
  # CMake 3.25 passes a discovered test only the first entry of a list-valued property.
  list(LENGTH environment variables)
  if(variables GREATER 1)
    message(FATAL_ERROR "${target}: a discovered test takes one environment variable, not "
      "${environment}")
  endif()
  if(environment)
    list(APPEND properties ENVIRONMENT ${environment})
  endif()
  set(options)
  if(arg_TEST_SUFFIX)
    list(APPEND options TEST_SUFFIX ${arg_TEST_SUFFIX})
  endif()
  if(arg_TEST_FILTER)
    list(APPEND options TEST_FILTER ${arg_TEST_FILTER})
  endif()
  # Listing the cases is part of the test run, so that a case added needs no new configure.
  gtest_discover_tests(${target} ${options} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
    PROPERTIES ${properties})
endfunction()

# Fails the configure step when a test of DIRECTORY or below was not declared with calc_add_test,
# and so may lack a tier or a time limit: such a test could hang the test command or escape its
# stage.
function(calc_check_test_properties directory)
  get_property(declared GLOBAL PROPERTY calc_declared_tests)
  get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
  foreach(test IN LISTS tests)
    if(NOT test IN_LIST declared)
      message(FATAL_ERROR "test ${test} (in ${directory}) has no tier or no time limit: "
        "declare it with calc_add_test")
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    calc_check_test_properties(${subdirectory})
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/CalcLocales.cmake)
