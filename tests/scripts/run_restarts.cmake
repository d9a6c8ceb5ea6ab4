# Runs the desktop host on several scripts in turn on ONE data folder, a new
# process each: the game ended and started again between them.
#   -DHOST=... -DSCRIPTS="a.txt|b.txt" -DDATA=<folder> -DSHOTS=... -DARGS="--seed|1"
#   -DEXPECT_OUTPUT=regex (matched against all stdout)
#   -DCLOUD=<file> (optional: the sandbox's cloud file, removed first, so the
#   host's records outlive the restart too)
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA} ${SHOTS})
if(DEFINED CLOUD)
  file(REMOVE ${CLOUD})
  list(APPEND ARGS --cloud ${CLOUD})
endif()
set(all "")
foreach(script ${SCRIPTS})
  execute_process(
    COMMAND ${HOST} --headless --data ${DATA} --shots ${SHOTS} --script ${script} ${ARGS}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  message("--- ${script}")
  message("${out}")
  message("${err}")
  string(APPEND all "${out}")
  if(NOT "${status}" STREQUAL "0")
    message(FATAL_ERROR "${script}: exit status ${status}")
  endif()
endforeach()
if(DEFINED EXPECT_OUTPUT)
  if(NOT all MATCHES "${EXPECT_OUTPUT}")
    message(FATAL_ERROR "stdout does not match '${EXPECT_OUTPUT}'")
  endif()
endif()
