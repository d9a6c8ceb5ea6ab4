# Runs the desktop host with flags it must refuse before the game starts:
# each case exits with status 2, names its flag on stderr, and leaves the
# data folder without a settings file (the game never opened its store).
#   -DHOST=... -DDATA=... (a scratch folder) -DSCRIPT=... (a script that exists)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
# Each case: its flags ("|" between them), then the stderr it must show.
set(cases
  "--data|--seed|1" "--data needs a value"
  "--data|${DATA}|--assets|${DATA}/no-such-folder|--script|${SCRIPT}" "--assets ${DATA}/no-such-folder: no such folder"
  "--data|${DATA}|--shots|/dev/null|--script|${SCRIPT}" "--shots /dev/null: not a folder"
  "--data|${DATA}|--script|${DATA}/no-such-script.txt" "--script ${DATA}/no-such-script.txt: no such file")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  list(GET cases ${i} flags)
  math(EXPR j "${i} + 1")
  list(GET cases ${j} want)
  string(REPLACE "|" ";" args "${flags}")
  execute_process(COMMAND ${HOST} --headless ${args} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL "2")
    message(FATAL_ERROR "${flags}: exit status ${status}, expected 2\n${err}")
  endif()
  string(FIND "${err}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${flags}: stderr does not say '${want}':\n${err}")
  endif()
  if(EXISTS ${DATA}/settings.db)
    message(FATAL_ERROR "${flags}: the game started (settings.db made)")
  endif()
endforeach()
