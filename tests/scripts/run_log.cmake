# Runs the desktop host twice on one data folder, as a player would: the
# game's lines go to foodtruck.log in the data folder and the terminal shows
# only the host's own; with --verbose the terminal shows the game's lines
# too, and the run before's log is kept as foodtruck.log.1.
#   -DHOST=... -DDATA=... -DSCRIPT=... (a short script of the game)
file(REMOVE_RECURSE ${DATA})
set(log ${DATA}/foodtruck.log)
function(run_host out_err)
  execute_process(COMMAND ${HOST} --headless --data ${DATA} --shots ${DATA}/shots
                          --script ${SCRIPT} --seed 1 --clock 1767225600 ${ARGN}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "exit status ${status}\n${err}")
  endif()
  set(${out_err} "${err}" PARENT_SCOPE)
endfunction()

run_host(quiet)
file(READ ${log} first)
foreach(line "main: GameAppNativeStart" "Billing CPP")
  string(FIND "${first}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log file lacks '${line}':\n${first}")
  endif()
endforeach()
# Only the host's own lines reach the terminal.
string(REGEX REPLACE "\n$" "" quiet "${quiet}")
if(NOT quiet STREQUAL "")
  string(REPLACE "\n" ";" said "${quiet}")
  foreach(line IN LISTS said)
    if(NOT line MATCHES "^host: ")
      message(FATAL_ERROR "a line of the game's on the terminal: '${line}'\n${quiet}")
    endif()
  endforeach()
endif()

run_host(verbose --verbose)
string(FIND "${verbose}" "main: GameAppNativeStart" at)
if(at EQUAL -1)
  message(FATAL_ERROR "--verbose: the game's lines are not on the terminal:\n${verbose}")
endif()
file(READ ${DATA}/foodtruck.log.1 kept)
if(NOT kept STREQUAL first)
  message(FATAL_ERROR "foodtruck.log.1 is not the run before's log")
endif()
