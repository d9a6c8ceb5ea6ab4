# Ends a script's run after each of its durable store commits in turn, as a
# kill would, restarts the game on what is on disk and checks it: a state in
# which a claim is taken and its goods are absent fails the test.
#   -DHOST=... -DSCRIPT=<the flow> -DCHECK=<script run after each restart>
#   -DDATA=<folder> -DSHOTS=... -DARGS="--seed|1"
#   -DLOSS=regex: the CHECK's stdout of a state that lost goods
#   -DFROM=regex (optional): commits made before the flow's first stdout line
#     matching it (the set-up) are not enumerated
#   -DEXPECT_LOST=n (optional): a known fault not mended yet; the test passes
#     only while exactly n states lose goods, so its mending shows
#   -DQUEUED=ON (optional): the flow's frames queue their saves to the store's
#     writer thread as in a normal run (GAME_ABORT_QUEUED=1), which ends the
#     process; what the Kth commit holds then varies between runs
#   Without it every frame waits for its commit, so the Kth commit is the same
#   state on every run: a run ended after commit K that printed otherwise than
#   the counting run before it fails the test, its state not being the one meant.
# The first run only counts (GAME_ABORT_AFTER_COMMIT=0 prints each commit);
# run K then ends after commit K (exit status 86).
string(REPLACE "|" ";" ARGS "${ARGS}")
if(QUEUED)
  set(ENV{GAME_ABORT_QUEUED} 1)
endif()
file(MAKE_DIRECTORY ${SHOTS})

function(run_host script out_var status_var)
  execute_process(
    COMMAND ${HOST} --headless --data ${DATA} --shots ${SHOTS} --script ${script} ${ARGS}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${status_var} "${status}" PARENT_SCOPE)
  set(last_err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(ENV{GAME_ABORT_AFTER_COMMIT} 0)
run_host(${SCRIPT} out status)
if(NOT "${status}" STREQUAL "0")
  message("${out}\n${last_err}")
  message(FATAL_ERROR "${SCRIPT}: exit status ${status} on the counting run")
endif()
set(counted "${out}")
string(REGEX MATCHALL "settings commit [0-9]+" all_commits "${out}")
list(LENGTH all_commits total)
set(first 1)
if(DEFINED FROM)
  string(REGEX MATCH "${FROM}" mark "${out}")
  if(NOT mark)
    message("${out}")
    message(FATAL_ERROR "the counting run printed nothing matching '${FROM}'")
  endif()
  string(FIND "${out}" "${mark}" at)
  string(SUBSTRING "${out}" 0 ${at} before)
  string(REGEX MATCHALL "settings commit [0-9]+" skipped "${before}")
  list(LENGTH skipped first)
  # The last commit before the mark is the flow's starting state.
  if(first EQUAL 0)
    set(first 1)
  endif()
endif()

set(states 0)
set(lost "")
foreach(k RANGE ${first} ${total})
  file(REMOVE_RECURSE ${DATA})
  file(MAKE_DIRECTORY ${DATA})
  set(ENV{GAME_ABORT_AFTER_COMMIT} ${k})
  run_host(${SCRIPT} out status)
  if("${status}" STREQUAL "0")
    break()  # this run committed fewer times than the counting run
  endif()
  if(NOT "${status}" STREQUAL "86")
    message("${out}\n${last_err}")
    message(FATAL_ERROR "${SCRIPT}: exit status ${status} on the run ended after commit ${k}")
  endif()
  # On the queued path the Kth commit is not the same state in every run: a
  # run whose kill came before it printed the flow's first mark ended in the
  # set-up, which holds no claim to check.
  if(QUEUED AND DEFINED FROM AND NOT out MATCHES "${FROM}")
    continue()
  endif()
  string(REGEX REPLACE "settings commit [0-9]+\n" "" said "${out}")
  if(NOT QUEUED)
    # Each frame waits for its commit here, so a run ended after commit K has
    # printed what the counting run printed before its Kth: else the Kth
    # commit is another state in this run than the one meant, and what it
    # holds says nothing of the flow's claims.
    string(FIND "${counted}" "settings commit ${k}\n" at)
    string(SUBSTRING "${counted}" 0 ${at} expected)
    string(REGEX REPLACE "settings commit [0-9]+\n" "" expected "${expected}")
    if(NOT said STREQUAL expected)
      message(FATAL_ERROR "the run ended after commit ${k} printed\n${said}\nwhere the counting "
                          "run printed before it\n${expected}\nits frames did not store the same "
                          "things as the counting run's")
    endif()
  endif()
  unset(ENV{GAME_ABORT_AFTER_COMMIT})
  run_host(${CHECK} check status)
  if(NOT "${status}" STREQUAL "0")
    message("${check}\n${last_err}")
    message(FATAL_ERROR "${CHECK}: exit status ${status} after commit ${k}")
  endif()
  math(EXPR states "${states} + 1")
  if(check MATCHES "${LOSS}")
    string(REPLACE "\n" " " shown "${check}")
    # What the flow printed before its end shows how far it had come.
    string(REPLACE "\n" " " said "${said}")
    list(APPEND lost "after commit ${k}: ${shown} (the flow printed: ${said})")
  endif()
endforeach()

list(LENGTH lost lost_count)
message("${states} durable state(s) of commits ${first} to ${total} checked, ${lost_count} lost goods")
string(REPLACE ";" "\n" lost "${lost}")
if(DEFINED EXPECT_LOST AND NOT EXPECT_LOST STREQUAL "")
  if(NOT lost_count EQUAL EXPECT_LOST)
    message(FATAL_ERROR "expected ${EXPECT_LOST} state(s) losing goods (a known fault), found "
                        "${lost_count}: once mended, drop EXPECT_LOST\n${lost}")
  endif()
  message("known fault, expected to fail until mended:\n${lost}")
elseif(lost_count GREATER 0)
  message(FATAL_ERROR "states that lost goods:\n${lost}")
endif()
