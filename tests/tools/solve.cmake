# sortwhirl-solve on whole level files: solutions written as recordings and
# played back by sortwhirl-replay, levels without a solution, limits and
# refusals.
if(TARGET sortwhirl-solve AND TARGET sortwhirl-replay)
  set(solve_dir ${CMAKE_CURRENT_SOURCE_DIR}/tools/fixtures/solve)
  set(solve_out ${CMAKE_CURRENT_BINARY_DIR}/solve_out)
  file(MAKE_DIRECTORY ${solve_out})

  function(solve_check name level)
    add_test(NAME solve_${name}
      COMMAND ${CMAKE_COMMAND} -DSOLVE=$<TARGET_FILE:sortwhirl-solve> -DREPLAY=$<TARGET_FILE:sortwhirl-replay>
              -DLEVEL=${solve_dir}/${level} ${ARGN} -P ${solve_dir}/run_solve.cmake)
  endfunction()

  # Lift, carry, drop, climb twice, fall, ride an elevator. The title is
  # written back byte for byte ("Caf" E9 " stairs"), lines ended by CR LF.
  solve_check(recording_replays Duze0010.lev -DOUT=${solve_out}/Duze0010.rec -DMOVES=13
    -DREC_HEX=436166e9207374616972730d0a786565786e6e656565656565650d0a)
  solve_check(many_positions Duze0012.lev -DOUT=${solve_out}/Duze0012.rec -DMOVES=19)
  # From the position some keys reach: the recording holds the keys, then the rest.
  solve_check(from_keys Duze0010.lev -DOUT=${solve_out}/Duze0010keys.rec -DMOVES=10 -DREPLAY_MOVES=13
              "-DOPTIONS=--keys|xee")
  solve_check(measured Duze0012.lev -DOUT=${solve_out}/Duze0012measured.rec -DMOVES=19 "-DOPTIONS=--measure")
  # As a tip searches: as few moves, and the recording still plays them out.
  solve_check(tip Duze0012.lev -DOUT=${solve_out}/Duze0012tip.rec -DMOVES=19 "-DOPTIONS=--tip")
  solve_check(tip_and_measure Duze0012.lev "-DOPTIONS=--tip|--measure" -DEXPECT_RC=2
    "-DERR_REGEX=one of them only")
  solve_check(bad_keys Duze0010.lev "-DOPTIONS=--keys|eq" -DEXPECT_RC=2)
  solve_check(unsolvable Duze0011.lev -DOUT=${solve_out}/Duze0011.rec -DEXPECT_RC=1 -DRESULT=unsolvable)
  solve_check(state_limit Duze0012.lev "-DOPTIONS=--max-states|20" -DEXPECT_RC=1 -DRESULT=state-limit)
  solve_check(state_limit_measured Duze0012.lev "-DOPTIONS=--max-states|1000|--measure" -DEXPECT_RC=1
              -DRESULT=state-limit)
  solve_check(time_limit Duze0013.lev "-DOPTIONS=--time-limit|0.2" -DEXPECT_RC=1 -DRESULT=time-limit)
  solve_check(missing_level Missing.lev -DEXPECT_RC=2)
  solve_check(broken_level Broken.lev -DEXPECT_RC=2)
  solve_check(bad_limit Duze0010.lev "-DOPTIONS=--max-states|lots" -DEXPECT_RC=2)
  solve_check(unknown_option Duze0010.lev "-DOPTIONS=--fast" -DEXPECT_RC=2)
  # A folder that is not there is found before the search, and named.
  solve_check(unwritable_recording Duze0010.lev -DOUT=${solve_out}/no/such/folder/x.rec -DEXPECT_RC=2
    "-DERR_REGEX=the folder [^\n]*/no/such/folder does not exist")
  solve_check(out_assigned Duze0010.lev -DOUT=${solve_out}/assigned.rec -DOUT_ASSIGNED=1 -DMOVES=13)
  # The recording never replaces the level it was found for.
  solve_check(out_over_level Duze0010.lev -DOUT=${solve_out}/same.lev -DOUT_IS_LEVEL=1 -DEXPECT_RC=2
    "-DERR_REGEX=level file itself")
  # A level that is no file is named as what it is.
  solve_check(level_is_fifo Duze0010.lev -DOUT=${solve_out}/fifo.lev -DODD_LEVEL=fifo -DEXPECT_RC=2
    "-DERR_REGEX=is a FIFO")
  solve_check(level_is_folder Duze0010.lev -DOUT=${solve_out}/folder.lev -DODD_LEVEL=folder -DEXPECT_RC=2
    "-DERR_REGEX=is a folder")
  # Nothing but a regular file the user may write is replaced; that is
  # known before the search starts.
  foreach(odd fifo folder read-only)
    solve_check(odd_recording_${odd} Duze0010.lev -DOUT=${solve_out}/odd_${odd}.rec -DODD=${odd} -DEXPECT_RC=2)
  endforeach()
  # A file-size limit fails the write; it does not kill the solver.
  solve_check(file_size_limit Duze0010.lev -DOUT=${solve_out}/limited.rec -DFSIZE_LIMIT=1 -DEXPECT_RC=2
    -DANY_STDOUT=1)
endif()
