# Runs the desktop host on one script with a fresh data folder and checks the
# exit status and, for scripts that must fail, the error line.
#   -DHOST=... -DSCRIPT=... -DDATA=... -DSHOTS=... -DARGS="--demo|--seed|1"
#   -DEXPECT_EXIT=0|1 -DEXPECT_ERROR=regex (matched against stderr)
#   -DEXPECT_OUTPUT=regex (matched against stdout; "|" in it stands for ";")
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA} ${SHOTS})
execute_process(
  COMMAND ${HOST} --headless --data ${DATA} --shots ${SHOTS} --script ${SCRIPT} ${ARGS}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}")
message("${err}")
if(NOT "${status}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_EXIT}")
endif()
if(DEFINED EXPECT_ERROR AND NOT err MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "stderr does not match '${EXPECT_ERROR}'")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT out MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "stdout does not match '${EXPECT_OUTPUT}'")
endif()
