# The shipped level files (data/GamePack01, data/GamePack02,
# data/Demo0001.lev) are built from tools/levels by make_levels.py: fail when
# one was edited by hand or the source changed without rebuilding them.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  add_test(NAME pack_files_match_their_source
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/levels/make_levels.py --check)
endif()

# Every shipped solution (data/GamePack*/solutions/) played through
# sortwhirl-replay completes its level in the moves of the shortest solution
# the solver found.
if(Python3_Interpreter_FOUND AND TARGET sortwhirl-replay)
  add_test(NAME pack_solutions_replay
    COMMAND sh ${CMAKE_SOURCE_DIR}/tools/levels/check_levels.sh $<TARGET_FILE_DIR:sortwhirl-replay>/..)
endif()
