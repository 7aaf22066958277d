# Golden runs of whole levels through sortwhirl-replay, and its refusals.
if(TARGET sortwhirl-replay)
  set(replay_dir ${CMAKE_CURRENT_SOURCE_DIR}/tools/fixtures/replay)

  function(replay_golden name level keys)
    add_test(NAME replay_${name}
      COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:sortwhirl-replay> -DLEVEL=${replay_dir}/${level}
              -DKEYS=${keys} -DEXPECTED=${replay_dir}/${name}.out -P ${replay_dir}/run_replay.cmake)
  endfunction()

  function(replay_refused name level keys)
    add_test(NAME replay_refuses_${name}
      COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:sortwhirl-replay> -DLEVEL=${replay_dir}/${level}
              -DKEYS=${keys} -DEXPECT_FAILURE=1 ${ARGN} -P ${replay_dir}/run_replay.cmake)
  endfunction()

  # Reels through a box, an elevator and into a bomb under two boxes; rides,
  # lifts, drops, leaps and a fall.
  replay_golden(busy Duze0001.lev xeexneeeeeeeennwwneexwxe)
  # The last letter completes the level; the keys after it are not played.
  replay_golden(completed Duze0002.lev eneeewwweee)
  replay_golden(recording Duze0002.lev @${replay_dir}/Duze0002.rec)
  # A dropped bomb destroys a letter: lost, further moves refused; then undone.
  replay_golden(lost Duze0003.lev xwxe)
  replay_golden(lost_undone Duze0003.lev xwxeu)
  # Level-start settling, walking out of an elevator and riding one.
  replay_golden(elevator Duze0004.lev neeww)

  replay_refused(missing_level Missing.lev e)
  replay_refused(broken_level Broken.lev e)
  replay_refused(unknown_letter Duze0002.lev eq)
  replay_refused(missing_recording Duze0002.lev @${replay_dir}/Missing.rec)
  # A folder (or a device) given as the level or the keys file is named as what it is.
  replay_refused(level_is_folder . e "-DERR_REGEX=is a folder")
  replay_refused(recording_is_folder Duze0002.lev @${replay_dir} "-DERR_REGEX=is a folder")
  replay_refused(recording_is_device Duze0002.lev @/dev/null "-DERR_REGEX=is a device")
endif()

# Every shipped level with its recording and every test and fuzz-seed level
# with fixed key mixes, byte for byte against the golden text.
if(TARGET sortwhirl-replay)
  add_test(NAME replay_golden_all
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:sortwhirl-replay> -DSOURCE=${CMAKE_SOURCE_DIR}
            -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/tools/fixtures/golden/replay_golden.txt
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/fixtures/golden/run_golden.cmake)
endif()
