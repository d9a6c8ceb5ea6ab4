# Runs the desktop host on several scripts in turn, one process each, as
# several devices of one account: each its own fresh data folder, all one
# sandbox cloud file (removed first). A script named "file.txt@N" runs on
# device N's data folder again, as that device's next start.
#   -DHOST=... -DSCRIPTS="a.txt|b.txt|a2.txt@1" -DDATA=<root> -DSHOTS=... -DCLOUD=<file>
#   -DARGS="--seed|1"
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE ${DATA})
file(REMOVE ${CLOUD} ${CLOUD}-wal ${CLOUD}-shm)
file(MAKE_DIRECTORY ${SHOTS})
set(devices 0)
foreach(entry ${SCRIPTS})
  if(entry MATCHES "^(.*)@([0-9]+)$")
    set(script ${CMAKE_MATCH_1})
    set(device ${CMAKE_MATCH_2})
    if(device LESS 1 OR device GREATER devices)
      message(FATAL_ERROR "${entry}: there is no device ${device} yet")
    endif()
  else()
    set(script ${entry})
    math(EXPR devices "${devices} + 1")
    set(device ${devices})
  endif()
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
