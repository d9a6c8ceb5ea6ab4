# Runs the desktop host on a player's save the game itself made, then hurt
# as it can be on a person's machine, and checks what the game does with it:
#   MODE=empty   the file cut to nothing: kept aside, whole, as
#                settings.db.corrupt-1, and the game starts afresh
#   MODE=dropped the file's table dropped (a sound SQLite file with no rows
#                left): kept aside as it was as settings.db.corrupt-1, and the
#                game starts afresh
#   MODE=locked  another process holds the file locked until the script's
#                screenshot LOCKED_UNTIL is written (hold_store_lock.py)
#   -DHOST=... -DDATA=... -DSHOTS=... -DSAVE=<script that makes the save>
#   -DSCRIPT=<script run on the hurt save> -DARGS="--seed|1" -DPYTHON=...
#   -DLOCKED_UNTIL=<screenshot name> (MODE=locked)
#   -DFORBID=regex that neither stderr nor the game's log file may match
#   -DEXPECT_ONCE=text the game's lines must hold exactly once
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE ${DATA} ${SHOTS})
file(MAKE_DIRECTORY ${DATA} ${SHOTS})
set(host ${HOST} --headless --data ${DATA} --shots ${SHOTS} ${ARGS})
execute_process(COMMAND ${host} --script ${SAVE} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the save script: exit status ${status}\n${err}")
endif()
set(store ${DATA}/settings.db)
file(SIZE ${store} saved)
if(saved EQUAL 0)
  message(FATAL_ERROR "the save script left no save")
endif()
file(REMOVE ${DATA}/foodtruck.log)

if(MODE STREQUAL "empty")
  file(WRITE ${store} "")
  execute_process(COMMAND ${host} --script ${SCRIPT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
elseif(MODE STREQUAL "dropped")
  execute_process(COMMAND ${PYTHON} -c
                          "import sqlite3, sys; db = sqlite3.connect(sys.argv[1]); db.execute('DROP TABLE settings'); db.commit(); db.close()"
                          ${store} RESULT_VARIABLE dropped)
  if(NOT dropped STREQUAL "0")
    message(FATAL_ERROR "cannot drop the save's table")
  endif()
  file(SHA256 ${store} found)
  execute_process(COMMAND ${host} --script ${SCRIPT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
elseif(MODE STREQUAL "locked")
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/hold_store_lock.py ${store}
                          ${SHOTS}/${LOCKED_UNTIL}.png -- ${host} --script ${SCRIPT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  message(FATAL_ERROR "MODE must be empty, dropped or locked, not '${MODE}'")
endif()
set(lines "${err}")
include(${CMAKE_CURRENT_LIST_DIR}/game_lines.cmake)
append_game_log(lines ${DATA})
message("${out}")
message("${lines}")
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}")
endif()
if(DEFINED FORBID AND lines MATCHES "${FORBID}")
  message(FATAL_ERROR "the game's lines hold '${CMAKE_MATCH_0}'")
endif()
if(DEFINED EXPECT_ONCE)
  string(REPLACE "${EXPECT_ONCE}" "@ONCE@" marked "${lines}")
  string(REGEX MATCHALL "@ONCE@" found "${marked}")
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "'${EXPECT_ONCE}' is in the game's lines ${count} times, not once")
  endif()
endif()
if(MODE STREQUAL "empty")
  if(NOT EXISTS ${store}.corrupt-1)
    message(FATAL_ERROR "the empty save was not kept aside as ${store}.corrupt-1")
  endif()
  file(SIZE ${store}.corrupt-1 kept)
  file(SIZE ${store} now)
  if(NOT kept EQUAL 0 OR now EQUAL 0)
    message(FATAL_ERROR "kept aside: ${kept} bytes (want 0); in its place: ${now} bytes")
  endif()
elseif(MODE STREQUAL "dropped")
  if(NOT EXISTS ${store}.corrupt-1)
    message(FATAL_ERROR "the save without its table was not kept aside as ${store}.corrupt-1")
  endif()
  file(SHA256 ${store}.corrupt-1 kept)
  if(NOT kept STREQUAL found)
    message(FATAL_ERROR "the save kept aside is not the file as it was found")
  endif()
endif()
