# Runs the desktop host on several scripts in turn, one process each, as
# several devices of one account: each its own fresh data folder, all one
# sandbox cloud file (removed first).
#   -DHOST=... -DSCRIPTS="a.txt|b.txt" -DDATA=<root> -DSHOTS=... -DCLOUD=<file>
#   -DARGS="--seed|1"
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE ${DATA})
file(REMOVE ${CLOUD})
file(MAKE_DIRECTORY ${SHOTS})
set(device 0)
foreach(script ${SCRIPTS})
  math(EXPR device "${device} + 1")
  set(data ${DATA}/device${device})
  file(MAKE_DIRECTORY ${data})
  execute_process(
    COMMAND ${HOST} --headless --data ${data} --shots ${SHOTS} --cloud ${CLOUD} --script ${script}
            ${ARGS}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  message("--- device ${device}: ${script}")
  message("${out}")
  message("${err}")
  if(NOT "${status}" STREQUAL "0")
    message(FATAL_ERROR "device ${device} (${script}): exit status ${status}")
  endif()
endforeach()
