# The game in a window on a machine without a sound device, as a player's
# terminal shows it: the host's one line says so, and nothing of the sound
# library's own complaints ("ALSA lib ...: cannot find card '0'") comes before it.
# Skipped (its line "nothing to see") without xvfb-run, or where a sound card is.
#   -DHOST=... -DDATA=... (a scratch folder)
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN OR EXISTS /dev/snd)
  message("no xvfb-run, or a sound device is there: nothing to see")
  return()
endif()
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(WRITE ${DATA}/quick.txt "wait 0.5\nquit\n")
# The window's system libraries (X, D-Bus) keep memory to the end: not ours.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND ${XVFB_RUN} -a ${HOST} --data ${DATA}/data --shots ${DATA}/shots
                        --script ${DATA}/quick.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
if(err MATCHES "(^|\n)ALSA lib ")
  message(FATAL_ERROR "the sound library's own lines reach the terminal:\n${err}")
endif()
# (A ";" in a line would split it in two as a list.)
string(REPLACE ";" "," flat "${err}")
string(REGEX MATCHALL "host: no audio device[^\n]*" lines "${flat}")
list(LENGTH lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${count} lines of the host's about the sound device, expected 1:\n${err}")
endif()
message("${lines}")
