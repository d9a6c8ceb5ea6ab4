# Runs the desktop host on one script with a fresh data folder and checks the
# exit status and, for scripts that must fail, the error line.
#   -DHOST=... -DSCRIPT=... -DDATA=... -DSHOTS=... -DARGS="--demo|--seed|1"
#   -DEXPECT_EXIT=0|1 -DEXPECT_ERROR=regex (matched against stderr)
#   -DEXPECT_OUTPUT=regex (matched against stdout; "|" in it stands for ";")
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
