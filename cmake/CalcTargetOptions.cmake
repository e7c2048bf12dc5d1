# The calculator's own compiler warnings, hardening and reproducible paths, given to each target
# that compiles code rather than to the whole directory tree, so that nothing outside the project
# inherits them.

include(${CMAKE_CURRENT_LIST_DIR}/CalcWarnings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CalcHardening.cmake)

# Gives the options to every target that compiles code in DIRECTORY and the folders below it.
function(calc_add_target_options directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE
        ${calc_warning_options} ${calc_hardening_compile_options}
        ${calc_reproducible_compile_options})
      target_link_options(${target} PRIVATE ${calc_hardening_link_options})
      set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${CALC_WERROR})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    calc_add_target_options(${subdirectory})
  endforeach()
endfunction()
