# The hardening a Debian package's program is built with (what dpkg-buildflags gives one): the
# checked forms of the C library's string, memory and formatting calls, a stack protector and
# stack-clash probes, control-flow protection, and relocations resolved and made read-only at
# start. The checked calls need optimisation, and are left to the sanitizers in their builds,
# which check the same calls themselves.

set(calc_hardening_compile_options)
set(calc_hardening_link_options)
set(calc_fortified OFF)
if(CALC_HARDENING)
  list(APPEND calc_hardening_compile_options
    -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  list(APPEND calc_hardening_link_options -Wl,-z,relro -Wl,-z,now)
  if(NOT CALC_SANITIZE)
    set(optimised_configs Release RelWithDebInfo MinSizeRel)
    list(JOIN optimised_configs "," config_names)
    list(APPEND calc_hardening_compile_options "$<$<CONFIG:${config_names}>:-D_FORTIFY_SOURCE=2>")
    if(CMAKE_BUILD_TYPE IN_LIST optimised_configs)
      set(calc_fortified ON)
    endif()
  endif()
endif()
