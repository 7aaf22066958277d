# The command lines both tools share: --help and --version answer on
# standard output with exit code 0, wherever they stand; a bad command line
# is one line on standard error and exit code 2.
foreach(tool solve replay)
  if(NOT TARGET sortwhirl-${tool})
    continue()
  endif()
  set(name sortwhirl-${tool})
  set(runner ${CMAKE_CURRENT_SOURCE_DIR}/tools/fixtures/options/run_options.cmake)
  set(level ${CMAKE_SOURCE_DIR}/data/GamePack01/Duze0001.lev)
  string(REPLACE "." "\\." version "${PROJECT_VERSION}")
  set(help_regex "^usage: ${name} LEVEL_FILE [^\n]*\n.*\n  -h, --help +show this help and exit\n")
  # case name | arguments | exit code | expected output (regex) or "error"
  set(cases
    "help|--help|0|${help_regex}"
    "help_short|-h|0|${help_regex}"
    "help_after_a_bad_option|--fast|--help|0|${help_regex}"
    "help_after_a_level|${level}|--help|0|${help_regex}"
    "version|--version|0|^${name} ${version}\n$"
    "nothing|2|error"
    "unknown_option|${level}|--fast|2|error"
    "help_after_double_dash|--|--help|2|error")
  foreach(c IN LISTS cases)
    string(REPLACE "|" ";" fields "${c}")
    list(POP_FRONT fields case)
    list(POP_BACK fields expected)
    list(POP_BACK fields rc)
    list(JOIN fields "|" args)
    if(expected STREQUAL "error")
      set(check -DSTDERR_LINE=1)
    else()
      set(check "-DSTDOUT=${expected}")
    endif()
    add_test(NAME ${tool}_options_${case}
      COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:${name}> -DNAME=${name} "-DARGS=${args}"
              -DEXPECT_RC=${rc} ${check} -P ${runner})
  endforeach()
endforeach()
