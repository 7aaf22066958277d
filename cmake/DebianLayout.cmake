# The build of a Debian package (-DSORTWHIRL_DEBIAN_PACKAGE=ON, as `make
# package` configures it): installed for /usr in Debian's games layout (the
# game in /usr/games, its data in /usr/share/games/sortwhirl, its sound
# module in /usr/lib/games/sortwhirl, the tools in /usr/bin) and compiled with the hardening flags dpkg-buildflags gives
# every Debian package. Included before GNUInstallDirs, so that these are
# the defaults; a value given on the command line wins.
set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install prefix" FORCE)
set(CMAKE_INSTALL_DATADIR share/games CACHE PATH "Read-only data of the game (games layout)")
set(SORTWHIRL_GAME_BINDIR games CACHE STRING "Where the game itself is installed")
# The game's own modules (the sound module) with the game's other
# architecture-dependent files, not among the system's libraries.
set(SORTWHIRL_INSTALL_DIR lib/games/sortwhirl CACHE STRING "The game's private folder of loadable modules")
# Directories a package makes are world-readable whatever the umask of the
# build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(SORTWHIRL_DPKG_BUILDFLAGS dpkg-buildflags)
if(SORTWHIRL_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${SORTWHIRL_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(deb_${kind} "${flags}")
  endforeach()
  # The optimisation level stays the build type's.
  string(REGEX REPLACE "(^| )-O[0-9s]( |$)" " " deb_CXXFLAGS "${deb_CXXFLAGS}")
  string(APPEND CMAKE_CXX_FLAGS " ${deb_CPPFLAGS} ${deb_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${deb_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${deb_LDFLAGS}")
  string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${deb_LDFLAGS}")
else()
  message(WARNING "dpkg-buildflags not found (package dpkg-dev): the package is built without Debian's hardening flags")
endif()
