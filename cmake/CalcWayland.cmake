# The window's Wayland side talks to the compositor through protocols Qt keeps to itself: the
# client library, and client code generated from the protocols' descriptions.
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET GLOBAL wayland-client)
pkg_get_variable(CALC_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
if(NOT CALC_WAYLAND_PROTOCOLS_DIR)
  message(FATAL_ERROR "wayland-protocols not found (Debian: apt install wayland-protocols)")
endif()
find_program(CALC_WAYLAND_SCANNER NAMES wayland-scanner REQUIRED)
# The generated code is C.
enable_language(C)

# calc_wayland_protocol(TARGET XML): a static library TARGET of the client code for the protocol
# described in XML, a path under wayland-protocols' folder (or an absolute path, for a protocol
# that package does not hold); its header is <NAME-client-protocol.h>.
function(calc_wayland_protocol target xml)
  get_filename_component(name "${xml}" NAME_WE)
  if(IS_ABSOLUTE "${xml}")
    set(source "${xml}")
  else()
    set(source "${CALC_WAYLAND_PROTOCOLS_DIR}/${xml}")
  endif()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  add_custom_command(
    OUTPUT "${dir}/${name}-client-protocol.h" "${dir}/${name}-protocol.c"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND ${CALC_WAYLAND_SCANNER} client-header "${source}" "${dir}/${name}-client-protocol.h"
    COMMAND ${CALC_WAYLAND_SCANNER} private-code "${source}" "${dir}/${name}-protocol.c"
    DEPENDS "${source}"
    VERBATIM)
  add_library(${target} STATIC "${dir}/${name}-protocol.c" "${dir}/${name}-client-protocol.h")
  target_include_directories(${target} PUBLIC "${dir}")
  target_link_libraries(${target} PUBLIC PkgConfig::WAYLAND_CLIENT)
endfunction()
