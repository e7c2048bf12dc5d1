# Run by cpack after it makes its packages (CPACK_POST_BUILD_SCRIPTS). cpack gives the members
# of a .deb's ar archive (debian-binary, control.tar.gz, data.tar.gz) the modes that its temporary
# files got from the packer's umask; dpkg-deb gives them 0644, and so does this, so that every
# packer makes the same package. It rewrites the mode field of each member's header in place.
set(mode_field "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(mode_file "${package}.member-mode")
  file(WRITE "${mode_file}" "${mode_field}")
  file(SIZE "${package}" package_size)
  # The members follow the archive's magic, "!<arch>\n". A member's header holds its name (16
  # characters), time (12), owner (6), group (6), mode (8), size (10) and an end mark (2); its
  # data follow, padded to an even size.
  set(header 8)
  while(header LESS package_size)
    math(EXPR mode_at "${header} + 40")
    math(EXPR size_at "${header} + 48")
    file(READ "${package}" member_size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member at byte ${header}")
    endif()
    execute_process(
      COMMAND dd "if=${mode_file}" "of=${package}" bs=1 seek=${mode_at} conv=notrunc status=none
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${package}: could not set the mode of the ar member at byte ${header}")
    endif()
    math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
  file(REMOVE "${mode_file}")
endforeach()
