# Facts about the program that the code, the packaging and the tests share, each named once here.
# The release is the one in project() above; the window's title carries it.
set(CALC_WINDOW_TITLE "Calculator v. ${PROJECT_VERSION}")
# The name of the desktop entry, the AppStream metadata and the icon, and the notification-area
# item's id.
set(CALC_APP_ID io.github.calculator.Calculator)
# The PNG sizes of the icon in the hicolor theme (packaging/icons/render.sh makes them); the
# program carries those up to CALC_PROGRAM_ICON_MAX_SIZE, which a title bar and a notification
# area ask for.
set(CALC_ICON_SIZES 16 22 24 32 48 64 128 256)
set(CALC_PROGRAM_ICON_MAX_SIZE 64)
set(CALC_PROGRAM_ICON_SIZES)
foreach(size IN LISTS CALC_ICON_SIZES)
  if(size LESS_EQUAL CALC_PROGRAM_ICON_MAX_SIZE)
    list(APPEND CALC_PROGRAM_ICON_SIZES ${size})
  endif()
endforeach()
# calc_project.h gives them to the C++ code.
string(REPLACE ";" ", " calc_program_icon_sizes_c "${CALC_PROGRAM_ICON_SIZES}")
configure_file(cmake/calc_project.h.in ${PROJECT_BINARY_DIR}/generated/calc_project.h @ONLY)
add_library(calc_project INTERFACE)
target_include_directories(calc_project INTERFACE ${PROJECT_BINARY_DIR}/generated)
