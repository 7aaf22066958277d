# Helpers of the install and package tests.

function(fail what)
  message(FATAL_ERROR "${what}")
endfunction()

# A program's run: exit code and output, with everything shown on a failure.
function(run_checked expect_rc out_var)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc STREQUAL "${expect_rc}")
    fail("${ARGN}\nexpected exit code ${expect_rc}, got ${rc}\n--- stdout:\n${out}--- stderr:\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
