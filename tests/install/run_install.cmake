# Installs the build into a scratch prefix, staged under DESTDIR as a
# packager does, and checks the result as a player and a packager would see
# it, then uninstalls it again:
#   -DBUILD_DIR=... -DSOURCE_DIR=... -DSTAGE=<scratch folder> -DVERSION=...
#   -DAPP_ID=... -DDATA_FOLDER_TEST=<the data_folder_test program>
# Installed for ${STAGE}/usr, staged in ${STAGE}/destdir${STAGE}/usr: an
# uninstall that forgot DESTDIR finds nothing to remove and fails the test.
set(install_prefix ${STAGE}/usr)
set(destdir ${STAGE}/destdir)
set(prefix ${destdir}${install_prefix})
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})

include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

# The install writes its own manifest over the build's; the one of a real
# install the developer made stays as it was.
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(EXISTS ${manifest})
  file(RENAME ${manifest} ${STAGE}/developer_manifest.txt)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
    ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${install_prefix}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(EXISTS ${manifest})
  file(RENAME ${manifest} ${STAGE}/install_manifest.txt)
endif()
if(EXISTS ${STAGE}/developer_manifest.txt)
  file(RENAME ${STAGE}/developer_manifest.txt ${manifest})
endif()
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}):\n${out}\n${err}")
endif()

# The layout.
set(expected
  bin/sortwhirl bin/sortwhirl-solve bin/sortwhirl-replay
  share/sortwhirl/GamePack01/Duze0001.lev share/sortwhirl/GamePack01/solutions/Duze0001.rec
  share/sortwhirl/GamePack01/Duze0030.lev share/sortwhirl/Demo0001.lev
  share/sortwhirl/GamePack02/Duze0001.lev share/sortwhirl/GamePack02/Duze0040.lev
  share/sortwhirl/GamePack02/solutions/Duze0040.rec
  share/sortwhirl/thunk.wav share/sortwhirl/Bomb.wav share/sortwhirl/Elevator.wav share/sortwhirl/Save.wav
  share/sortwhirl/pictures/intro.png share/sortwhirl/pictures/carl-east.png share/sortwhirl/pictures/sortwhirl.png
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/48x48/apps/${APP_ID}.png
  share/icons/hicolor/256x256/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man6/sortwhirl.6 share/man/man1/sortwhirl-solve.1 share/man/man1/sortwhirl-replay.1
  share/doc/sortwhirl/LICENSE share/doc/sortwhirl/README.md)
foreach(f IN LISTS expected)
  if(NOT EXISTS ${prefix}/${f})
    fail("not installed: ${f}")
  endif()
endforeach()
foreach(program sortwhirl sortwhirl-solve sortwhirl-replay)
  if(IS_SYMLINK ${prefix}/bin/${program})
    fail("bin/${program} is a link, not the program")
  endif()
endforeach()
foreach(f lib/sortwhirl/sortwhirl share/sortwhirl/GamePack01/LEVELS.md share/sortwhirl/GamePack02/LEVELS.md
    bin/Demo0001.lev bin/GamePack01 bin/GamePack02)
  if(EXISTS ${prefix}/${f})
    fail("installed where it does not belong: ${f}")
  endif()
endforeach()

# The installed tools.
run_checked(0 out ${prefix}/bin/sortwhirl-solve --help)
if(NOT out MATCHES "^usage: sortwhirl-solve LEVEL_FILE")
  fail("sortwhirl-solve --help:\n${out}")
endif()
run_checked(0 out ${prefix}/bin/sortwhirl-replay --version)
if(NOT out STREQUAL "sortwhirl-replay ${VERSION}\n")
  fail("sortwhirl-replay --version:\n${out}")
endif()
set(level1 ${prefix}/share/sortwhirl/GamePack01/Duze0001.lev)
run_checked(0 out ${prefix}/bin/sortwhirl-solve ${level1})
if(NOT out MATCHES "^result: solved\n" OR NOT out MATCHES "\nmoves: 18\n")
  fail("the installed level 1 is not solved in 18 moves:\n${out}")
endif()
run_checked(0 out ${prefix}/bin/sortwhirl-replay ${level1} @${prefix}/share/sortwhirl/GamePack01/solutions/Duze0001.rec)
if(NOT out MATCHES "^state: completed\n")
  fail("the installed recording of level 1 does not complete it:\n${out}")
endif()

# The AppStream file names this release and the menu entry; appstreamcli
# validates it where it is installed.
file(READ ${prefix}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" newest "${metainfo}")
if(NOT newest STREQUAL "<release version=\"${VERSION}\"")
  fail("the newest release in the AppStream file is ${newest}, the build is ${VERSION}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  fail("the AppStream file does not name ${APP_ID}.desktop")
endif()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  run_checked(0 out ${appstreamcli} validate --no-net ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
else()
  message(STATUS "appstreamcli is not installed: the AppStream file is not validated")
endif()

# The manual pages carry the version and render without warnings.
find_program(groff groff)
foreach(page man6/sortwhirl.6 man1/sortwhirl-solve.1 man1/sortwhirl-replay.1)
  file(READ ${prefix}/share/man/${page} text)
  if(NOT text MATCHES "^\\.TH [^\n]*\"Sortwhirl ${VERSION}\"" OR text MATCHES "@[A-Z_]+@")
    fail("${page} does not carry version ${VERSION}, or holds an unfilled placeholder")
  endif()
  if(groff)
    execute_process(COMMAND ${groff} -man -ww -z ${prefix}/share/man/${page} ERROR_VARIABLE warnings)
    if(NOT warnings STREQUAL "")
      fail("${page}:\n${warnings}")
    endif()
  endif()
endforeach()

# The installed program finds the installed data and icon.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SORTWHIRL_INSTALLED_BIN=${prefix}/bin QT_QPA_PLATFORM=offscreen
    ${DATA_FOLDER_TEST} installedTree
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "PASS   : DataFolderTest::installedTree")
  fail("the installed tree's data folder (${rc}):\n${out}\n${err}")
endif()

# The installed game starts and keeps showing its menu, with settings and
# data folders of its own.
foreach(d config data cache runtime)
  file(MAKE_DIRECTORY ${STAGE}/xdg/${d})
endforeach()
file(CHMOD ${STAGE}/xdg/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    XDG_CONFIG_HOME=${STAGE}/xdg/config XDG_DATA_HOME=${STAGE}/xdg/data
    XDG_CACHE_HOME=${STAGE}/xdg/cache XDG_RUNTIME_DIR=${STAGE}/xdg/runtime
    ${prefix}/bin/sortwhirl
  TIMEOUT 3 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc MATCHES "timeout")
  fail("the installed game ended by itself (${rc}) instead of showing its menu:\n${out}\n${err}")
endif()

# A save on level 1 by the installed game lands in the player's folder and
# changes nothing under the prefix. The prefix is made read-only for the
# run, as a system prefix is for a player; root writes anyway, so the
# prefix's files and their checksums are compared before and after.
function(prefix_listing out_var)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${prefix} ${prefix}/*)
  list(SORT entries)
  set(listing "")
  foreach(e IN LISTS entries)
    if(IS_DIRECTORY ${prefix}/${e})
      string(APPEND listing "${e}/\n")
    else()
      file(SHA256 ${prefix}/${e} sum)
      string(APPEND listing "${e} ${sum}\n")
    endif()
  endforeach()
  set(${out_var} "${listing}" PARENT_SCOPE)
endfunction()
set(xdg ${STAGE}/xdg-save)
foreach(d config data cache runtime)
  file(MAKE_DIRECTORY ${xdg}/${d})
endforeach()
file(CHMOD ${xdg}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
prefix_listing(before)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  execute_process(COMMAND chmod -R a-w ${prefix})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    XDG_CONFIG_HOME=${xdg}/config XDG_DATA_HOME=${xdg}/data
    XDG_CACHE_HOME=${xdg}/cache XDG_RUNTIME_DIR=${xdg}/runtime
    QT_PLUGIN_PATH=${DRIVER_PLUGINS} QT_QPA_GENERIC_PLUGINS=sortwhirlsavedriver
    ${prefix}/bin/sortwhirl
  TIMEOUT 30 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
execute_process(COMMAND chmod -R u+w ${prefix})
if(NOT rc STREQUAL "0" OR NOT out MATCHES "saved")
  fail("the installed game could not save level 1 (${rc}):\n${out}\n${err}")
endif()
set(saved ${xdg}/data/sortwhirl/GamePack01/Duze0001.sav)
if(NOT EXISTS ${saved})
  file(GLOB_RECURSE written RELATIVE ${xdg} ${xdg}/*)
  fail("no saved game at ${saved}; written instead:\n${written}")
endif()
file(READ ${saved} content)
if(NOT content MATCHES "\n[yn][0689][ew]0\r?\n")
  fail("${saved} holds no player's state after 0 moves:\n${content}")
endif()
prefix_listing(after)
if(NOT after STREQUAL before)
  fail("the game changed the prefix:\n--- before:\n${before}--- after:\n${after}")
endif()

# Uninstalling removes every file and the game's own folders.
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
    ${CMAKE_COMMAND} -DMANIFEST=${STAGE}/install_manifest.txt -P ${SOURCE_DIR}/cmake/Uninstall.cmake
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("uninstall failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB_RECURSE left RELATIVE ${prefix} ${prefix}/*)
if(left)
  list(LENGTH left count)
  list(SUBLIST left 0 5 some)
  list(JOIN some "\n" some)
  fail("${count} files left after uninstalling, among them:\n${some}")
endif()
foreach(d share/sortwhirl share/doc/sortwhirl)
  if(EXISTS ${prefix}/${d})
    fail("${d} is still there after uninstalling")
  endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
