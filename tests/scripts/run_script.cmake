# Runs the desktop host on one script with a fresh data folder and checks the
# exit status and, for scripts that must fail, the error line.
#   -DHOST=... -DSCRIPT=... -DDATA=... -DSHOTS=... -DARGS="--demo|--seed|1"
#   -DEXPECT_EXIT=0|1 -DEXPECT_ERROR=regex (matched against stderr and the
#     game's log file, foodtruck.log in the data folder)
#   -DEXPECT_OUTPUT=regex (matched against stdout; "|" in it stands for ";")
#   -DBUBBLES=N (with -DPYTHON=...): every scene dump the script wrote has each
#     order's dishes inside their bubble and below the level's top panel
#     (order_bubbles.py), and one of them shows a bubble of N dishes (0: any)
#   -DPOPUP_FRAMES=ON (with -DPYTHON=...): the dumps of every frame after each
#     tap show its popup in the frame of its call (popup_frames.py)
#   -DREADONLY_DATA=ON: the data folder is read-only; run as root, the game
#     runs as the unprivileged user "nobody", for whom it is
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA} ${SHOTS})
set(as_user "")
if(READONLY_DATA)
  file(CHMOD ${DATA} PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                 WORLD_EXECUTE)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL "0")
    find_program(SETPRIV setpriv REQUIRED)
    set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
    file(CHMOD ${SHOTS} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                        GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
  endif()
endif()
execute_process(
  COMMAND ${as_user} ${HOST} --headless --data ${DATA} --shots ${SHOTS} --script ${SCRIPT} ${ARGS}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
include(${CMAKE_CURRENT_LIST_DIR}/game_lines.cmake)
append_game_log(err ${DATA})
message("${out}")
message("${err}")
if(READONLY_DATA)
  file(CHMOD ${DATA} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)  # so it can be removed
endif()
if(NOT "${status}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_EXIT}")
endif()
if(DEFINED EXPECT_ERROR AND NOT err MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "stderr does not match '${EXPECT_ERROR}'")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT out MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "stdout does not match '${EXPECT_OUTPUT}'")
endif()
if(DEFINED BUBBLES)
  file(GLOB dumps ${SHOTS}/*.json)
  set(want "")
  if(NOT BUBBLES EQUAL 0)
    set(want --want-dishes ${BUBBLES})
  endif()
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/order_bubbles.py ${want} ${dumps}
                  RESULT_VARIABLE bubbles OUTPUT_VARIABLE bubbles_out ERROR_VARIABLE bubbles_err)
  message("${bubbles_out}")
  if(NOT bubbles EQUAL 0)
    message(FATAL_ERROR "order bubbles:\n${bubbles_err}")
  endif()
endif()
if(POPUP_FRAMES)
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/popup_frames.py ${SHOTS}
                  RESULT_VARIABLE frames OUTPUT_VARIABLE frames_out ERROR_VARIABLE frames_err)
  message("${frames_out}")
  if(NOT frames EQUAL 0)
    message(FATAL_ERROR "popup frames:\n${frames_err}")
  endif()
endif()
