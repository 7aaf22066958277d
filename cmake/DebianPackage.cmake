# The Debian package of the game, made by `cpack -G DEB` in a build
# configured with -DSORTWHIRL_DEBIAN_PACKAGE=ON (`make package` does both).
# Included from dist/, where the manual pages, the release history and the
# level counts are known. Debian wants the copyright file and the changelog
# in /usr/share/doc/sortwhirl and every manual page and changelog compressed
# with gzip -9n; the games layout is cmake/DebianLayout.cmake's.
set(deb_package sortwhirl)
set(deb_maintainer "The Sortwhirl developers <sortwhirl@users.noreply.github.com>")
set(deb_out ${CMAKE_CURRENT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${deb_out})
find_program(SORTWHIRL_GZIP gzip REQUIRED)

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright DESTINATION ${docdir})

# A native package: its changelog is changelog.gz.
sortwhirl_debian_changelog("${releases}" ${deb_package} "${deb_maintainer}" changelog)
file(WRITE ${deb_out}/changelog.new "${changelog}")
file(COPY_FILE ${deb_out}/changelog.new ${deb_out}/changelog ONLY_IF_DIFFERENT)
set(compressed)
foreach(entry IN LISTS man_pages ITEMS ${deb_out}/changelog|doc)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 section)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${deb_out}/${name}.gz
    COMMAND ${SORTWHIRL_GZIP} -9nc ${file} > ${deb_out}/${name}.gz
    DEPENDS ${file} VERBATIM)
  list(APPEND compressed ${deb_out}/${name}.gz)
  if(section STREQUAL "doc")
    install(FILES ${deb_out}/${name}.gz DESTINATION ${docdir})
  else()
    install(FILES ${deb_out}/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endif()
endforeach()
add_custom_target(debian_compressed ALL DEPENDS ${compressed})

# The programs and the module without the compiler's notes (.comment,
# .note), as Debian strips them; CPack has stripped their symbols before.
find_program(SORTWHIRL_OBJCOPY objcopy REQUIRED)
install(CODE "
  foreach(f ${SORTWHIRL_GAME_INSTALL_DIR}/sortwhirl ${CMAKE_INSTALL_BINDIR}/sortwhirl-solve
            ${CMAKE_INSTALL_BINDIR}/sortwhirl-replay ${SORTWHIRL_INSTALL_DIR}/libsortwhirl_sound.so)
    set(f \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${f}\")
    if(EXISTS \"\${f}\")
      execute_process(COMMAND ${SORTWHIRL_OBJCOPY} --remove-section=.comment --remove-section=.note \"\${f}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()")

# One package holds the game (in /usr/games) and its two level designers'
# tools (in /usr/bin, as they are no games); lintian's override says so.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/lintian-overrides
  DESTINATION ${share}/lintian/overrides RENAME ${deb_package})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${deb_package})
set(CPACK_PACKAGE_VENDOR "The Sortwhirl developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${deb_maintainer}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${deb_maintainer}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/sortwhirl/sortwhirl)
# The libraries come from the programs themselves (dpkg-shlibdeps); the
# tiles are drawn with the Symbola font when it is there, as plain shapes
# otherwise.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-symbola)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "gravity puzzle game: collect the mail with Carl, the postal employee
A disgruntled postal employee has scattered the mail all over the building.
Help Carl run from floor to floor on a board of 15 by 20 cells and collect
every letter again. He walks, climbs one step onto things, lifts the box in
front of him and puts it down elsewhere, rides elevators, pushes rolling
reels and keeps clear of bombs; everything falls, fragile boxes break and an
explosion that destroys a letter loses the level. One letter of each level
holds a secret message, read when the last letter is in.

It comes with ${SORTWHIRL_LEVELS_TEXT}
from beginner to expert, a demonstration that explains every object, undo,
saved positions, recorded solutions, a tip for the next move, and a level
editor to build and share levels; a level file someone sent opens in the
game from the file manager or with sortwhirl FILE.lev. The command-line
tools sortwhirl-solve and sortwhirl-replay find and check solutions.")
include(CPack)
