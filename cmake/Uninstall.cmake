# Removes every file of an install, as listed in its manifest
# (-DMANIFEST=build/install_manifest.txt), then the game's own folders once
# they are empty: share/sortwhirl (share/games/sortwhirl in a games layout),
# share/doc/sortwhirl, lib/sortwhirl (lib/games/sortwhirl) and their
# sub-folders. Shared folders (bin, the icon theme, applications) stay.
# The manifest lists the paths without DESTDIR: set it as for the install.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (run `cmake --install` first).")
endif()

file(STRINGS "${MANIFEST}" files)
set(folders)
set(failed 0)
foreach(f IN LISTS files)
  if(f STREQUAL "")
    continue()
  endif()
  set(f "$ENV{DESTDIR}${f}")
  if(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "${f}")
    if(EXISTS "${f}" OR IS_SYMLINK "${f}")
      message(WARNING "Could not remove ${f}")
      set(failed 1)
    endif()
  else()
    message(STATUS "Already gone: ${f}")
  endif()
  # The folders between the file and the game's own top folder, when the
  # file lies in one.
  get_filename_component(dir "${f}" DIRECTORY)
  set(chain)
  while(NOT dir STREQUAL "/" AND NOT dir STREQUAL "")
    list(APPEND chain "${dir}")
    if(dir MATCHES "/(share|share/games|share/doc|lib|lib/games)/sortwhirl$")
      list(APPEND folders ${chain})
      break()
    endif()
    get_filename_component(parent "${dir}" DIRECTORY)
    if(parent STREQUAL dir)
      break()
    endif()
    set(dir "${parent}")
  endwhile()
endforeach()

# Deepest first, so a folder is empty by the time it is reached.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(dir IN LISTS folders)
  if(IS_DIRECTORY "${dir}" AND NOT IS_SYMLINK "${dir}")
    file(GLOB left LIST_DIRECTORIES true "${dir}/*" "${dir}/.*")
    if(NOT left)
      message(STATUS "Removing ${dir}")
      file(REMOVE_RECURSE "${dir}")
    endif()
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "Some files could not be removed (no permission? try with sudo).")
endif()
