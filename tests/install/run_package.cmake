# Builds the Debian package as `make package` does, in a tree of its own
# (kept between runs, so a second run only rebuilds what changed), checks
# its contents and control data, unpacks it into a scratch root and runs the
# unpacked game offscreen: to level 1 from its menu, and on a level file
# given on its command line. lintian --pedantic checks it where lintian is
# installed. Skipped where dpkg-deb is missing.
#   -DSOURCE_DIR=... -DSTAGE=<scratch folder> -DVERSION=... -DAPP_ID=...
#   -DGENERATOR=... -DCXX_COMPILER=... -DLAUNCHER=<compiler launcher or empty>
#   -DDRIVER_PLUGINS=<folder of the stand-in player plugin>
find_program(dpkg_deb dpkg-deb)
if(NOT dpkg_deb)
  message("SKIPPED: dpkg-deb is not installed")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

# The package, as `make package` builds it.
set(tree ${STAGE}/build)
set(root ${STAGE}/root)
file(REMOVE_RECURSE ${root} ${STAGE}/xdg)
file(GLOB old_packages ${tree}/*.deb)
if(old_packages)
  file(REMOVE ${old_packages})
endif()
set(configure_args -S ${SOURCE_DIR} -B ${tree} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DSORTWHIRL_DEBIAN_PACKAGE=ON
  -DSORTWHIRL_BUILD_TESTS=OFF -DSORTWHIRL_BUILD_BENCHMARKS=OFF)
if(LAUNCHER)
  list(APPEND configure_args -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run_checked(0 out ${CMAKE_COMMAND} ${configure_args})
run_checked(0 out ${CMAKE_COMMAND} --build ${tree})
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY ${tree}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(GLOB deb ${tree}/sortwhirl_${VERSION}_*.deb)
if(NOT rc EQUAL 0 OR NOT deb)
  fail("cpack made no package (${rc}):\n${out}\n${err}")
endif()

# Its control data: a game with the libraries it links worked out.
run_checked(0 control ${dpkg_deb} --field ${deb})
foreach(field "Package: sortwhirl" "Version: ${VERSION}" "Section: games" "Priority: optional"
              "Depends: [^\n]*libqt6widgets6" "Description: [^\n]+\n [^\n]+")
  if(NOT control MATCHES "(^|\n)${field}")
    fail("the package's control data lacks \"${field}\":\n${control}")
  endif()
endforeach()

# Its contents: Debian's games layout, with everything a desktop looks for
# under /usr/share, and Debian's documents.
run_checked(0 listing ${dpkg_deb} --contents ${deb})
set(expected
  usr/games/sortwhirl usr/bin/sortwhirl-solve usr/bin/sortwhirl-replay
  usr/share/games/sortwhirl/GamePack01/Duze0001.lev usr/share/games/sortwhirl/GamePack01/solutions/Duze0001.rec
  usr/share/games/sortwhirl/Demo0001.lev usr/share/games/sortwhirl/thunk.wav
  usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/mime/packages/${APP_ID}.xml
  usr/share/icons/hicolor/48x48/apps/${APP_ID}.png usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  usr/share/man/man6/sortwhirl.6.gz usr/share/man/man1/sortwhirl-solve.1.gz usr/share/man/man1/sortwhirl-replay.1.gz
  usr/share/doc/sortwhirl/copyright usr/share/doc/sortwhirl/changelog.gz usr/share/doc/sortwhirl/README.md)
foreach(f IN LISTS expected)
  if(NOT listing MATCHES " \\./${f}(\n| )")
    fail("not in the package: /${f}\n${listing}")
  endif()
endforeach()
foreach(f usr/bin/sortwhirl usr/share/games/applications usr/share/games/icons usr/share/games/metainfo
          usr/share/doc/sortwhirl/LICENSE usr/share/man/man6/sortwhirl.6 usr/local)
  if(listing MATCHES " \\./${f}/?\n")
    fail("in the package where it does not belong: /${f}")
  endif()
endforeach()
if(NOT listing MATCHES "-rwxr-xr-x root/root [^\n]* \\./usr/games/sortwhirl\n")
  fail("/usr/games/sortwhirl is not an executable owned by root:\n${listing}")
endif()

# Unpacked into a scratch root, the game answers and finds its data.
run_checked(0 out ${dpkg_deb} -x ${deb} ${root})
set(game ${root}/usr/games/sortwhirl)
run_checked(0 out ${game} --version)
if(NOT out STREQUAL "sortwhirl ${VERSION}\n")
  fail("sortwhirl --version:\n${out}")
endif()
run_checked(0 out ${game} --help)
if(NOT out MATCHES "^usage: sortwhirl \\[LEVEL_FILE\\]\n")
  fail("sortwhirl --help:\n${out}")
endif()
# Unknown options are told once Qt has taken its own (so with a display).
run_checked(2 out ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${game} --no-such-option)
run_checked(0 out ${root}/usr/bin/sortwhirl-replay ${root}/usr/share/games/sortwhirl/GamePack01/Duze0001.lev
  @${root}/usr/share/games/sortwhirl/GamePack01/solutions/Duze0001.rec)
if(NOT out MATCHES "^state: completed\n")
  fail("the packaged recording of level 1 does not complete it:\n${out}")
endif()

# The unpacked game, offscreen, with a stand-in player: from the start menu
# to level 1, then started on a level file, each time saving with S.
function(play what level)
  set(xdg ${STAGE}/xdg/${what})
  foreach(d config data cache runtime)
    file(MAKE_DIRECTORY ${xdg}/${d})
  endforeach()
  file(CHMOD ${xdg}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      XDG_CONFIG_HOME=${xdg}/config XDG_DATA_HOME=${xdg}/data XDG_CACHE_HOME=${xdg}/cache
      XDG_RUNTIME_DIR=${xdg}/runtime SORTWHIRL_DRIVER_LEVEL=${level}
      QT_PLUGIN_PATH=${DRIVER_PLUGINS} QT_QPA_GENERIC_PLUGINS=sortwhirlsavedriver
      ${game} ${ARGN}
    TIMEOUT 30 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc STREQUAL "0" OR NOT out MATCHES "saved")
    fail("the unpacked game (${what}) did not reach level ${level} and save it (${rc}):\n${out}\n${err}")
  endif()
endfunction()
play(menu 1)
if(NOT EXISTS ${STAGE}/xdg/menu/data/sortwhirl/GamePack01/Duze0001.sav)
  fail("the game started from its menu saved level 1 elsewhere than GamePack01")
endif()
set(shared ${STAGE}/xdg/Mail0007.lev)
file(COPY_FILE ${root}/usr/share/games/sortwhirl/GamePack01/Duze0002.lev ${shared})
play(file 7 ${shared})
file(GLOB saved RELATIVE ${STAGE}/xdg/file/data/sortwhirl ${STAGE}/xdg/file/data/sortwhirl/*/*)
if(NOT saved MATCHES "^\\.level-[0-9a-f]+/Duze0007\\.sav$")
  fail("the level file's saved game went to ${saved}, not to its own folder")
endif()

# Debian's checks, where they are installed.
find_program(lintian lintian)
if(lintian)
  execute_process(COMMAND ${lintian} --pedantic --no-cfg ${deb}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(out MATCHES "(^|\n)[EW]: ")
    fail("lintian --pedantic finds errors or warnings:\n${out}${err}")
  endif()
  message(STATUS "lintian --pedantic:\n${out}")
else()
  message(STATUS "lintian is not installed: the package is not checked by it")
endif()
find_program(desktop_file_validate desktop-file-validate)
if(desktop_file_validate)
  run_checked(0 out ${desktop_file_validate} ${root}/usr/share/applications/${APP_ID}.desktop)
endif()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  run_checked(0 out ${appstreamcli} validate --no-net ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml)
endif()
file(REMOVE_RECURSE ${root} ${STAGE}/xdg)
