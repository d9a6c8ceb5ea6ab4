# Runs the desktop host on a table of bad flags and bad script lines, as a
# person would type them: each case must end with its exit status and show
# its message on stderr (for --help: on stdout). A refused flag (status 2)
# also leaves the data folder without a settings file: the game never opened
# its store.
#   -DHOST=... -DDATA=... (a scratch folder) -DSCRIPT=... (a script that exists)
cmake_policy(VERSION 3.16)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA} ${DATA}/shots)
file(WRITE ${DATA}/notes.txt "a person's own notes, not a cloud file\n")
# A script that is no text: an escape, a control byte, bytes that are no UTF-8.
string(ASCII 27 1 200 255 binary)
file(WRITE ${DATA}/binary.txt "${binary}[2J\n")
set(title "expect class=MainScreen 10\n")
# Each case: its flags ("|" between them; "-": none), the script's lines
# ("-": SCRIPT; "none": no --script; "@binary@": the bytes above),
# the exit status, then the text it must show.
set(cases
  # Flags.
  "--data|--seed|1" "-" 2 "--data needs a value"
  "--headles|--script|${SCRIPT}" "-" 2 "unknown flag --headles"
  "--bogus|1" "-" 2 "unknown flag --bogus"
  "--clock|-5" "-" 2 "--clock -5: out of range (0 to 253402300799"
  "--clock|99999999999999" "-" 2 "--clock 99999999999999: out of range"
  "--clock|soon" "-" 2 "bad value for --clock: 'soon'"
  "--size|10x10" "-" 2 "bad value for --size: '10x10'"
  "--assets|${DATA}/no-such-folder" "-" 2 "--assets ${DATA}/no-such-folder: no such folder"
  "--shots|/dev/null" "-" 2 "--shots /dev/null: not a folder"
  "--script|${DATA}/no-such-script.txt" "none" 2 "--script ${DATA}/no-such-script.txt: no such file"
  "--records|/etc/passwd" "-" 2 "--records /etc/passwd: /etc/passwd: line 1: syntax error"
  "--records|${DATA}" "-" 2 "--records ${DATA}: not a file"
  "--cloud|${DATA}/no-such-folder/cloud.db" "-" 2 "--cloud ${DATA}/no-such-folder/cloud.db: no such folder ${DATA}/no-such-folder"
  "--cloud|${DATA}/notes.txt" "-" 2 "--cloud ${DATA}/notes.txt: not an SQLite file (left as it is)"
  "--measure|${DATA}/no-such-folder/frames.txt" "-" 2 "--measure ${DATA}/no-such-folder/frames.txt: no such folder ${DATA}/no-such-folder"
  "--measure|${DATA}/shots" "-" 2 "--measure ${DATA}/shots: not a file"
  "--help" "none" 0 "--records FILE   the sandbox's records service"
  "--help" "none" 0 "--verbose        the game's own log lines on the terminal too"
  # Script lines: parsed before anything runs, or failing where they run.
  "--demo" "wait 1\nfrobnicate 3\n" 1 "script line 2: unknown command 'frobnicate'"
  "--demo" "tap-on \"frame=Splash.png\n" 1 "script line 1: tap-on: unclosed quote in \"frame=Splash.png"
  "--demo" "expect \"text=Play 5\n" 1 "script line 1: expect: unclosed quote in \"text=Play 5"
  "--demo" "wait 1\nexpect text=Play\" 1\n" 1 "script line 2: expect: unclosed quote in text=Play\""
  "--demo" "@binary@" 1 "script line 1: not text: byte 0x1B at column 1"
  "--demo" "wait 0.5\ntap 1e9 -1e9\n" 1 "script line 2: tap: (1e+09,-1e+09) lies off the screen (0,0 to 1136,640 in design units)"
  "--demo" "tap-px 1200 10\n" 1 "script line 1: tap: (1200,630) lies off the screen"
  "--demo" "drag 10 10 10 900 1\n" 1 "script line 1: drag: (10,900) lies off the screen"
  "--demo" "wait 3601\n" 1 "script line 1: wait: 3601 s is longer than a script can run"
  "--demo" "setting set HGameCoin int 99999999999\n" 1 "script line 1: setting: not an int: '99999999999'"
  "-" "${title}setting set HGameCoin float 1.5\n" 1 "script line 2: setting set HGameCoin: it is stored as int, not float (set it as int)"
  "-" "${title}setting set isFirstStart string yes\n" 1 "script line 2: setting set isFirstStart: it is stored as bool, not string")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
set(n 0)
foreach(i RANGE 0 ${last} 4)
  math(EXPR n "${n} + 1")
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  math(EXPR l "${i} + 3")
  list(GET cases ${i} flags)
  list(GET cases ${j} lines)
  list(GET cases ${k} want_status)
  list(GET cases ${l} want)
  set(data ${DATA}/data-${n})
  if(flags STREQUAL "-")
    set(args "")
  else()
    string(REPLACE "|" ";" args "${flags}")
  endif()
  if(lines STREQUAL "@binary@")
    list(APPEND args --script ${DATA}/binary.txt)
  elseif(lines STREQUAL "-")
    list(APPEND args --script ${SCRIPT})
  elseif(NOT lines STREQUAL "none")
    file(WRITE ${DATA}/case-${n}.txt "${lines}")
    list(APPEND args --script ${DATA}/case-${n}.txt)
  endif()
  execute_process(COMMAND ${HOST} --headless --data ${data} --shots ${DATA}/shots ${args}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${err}")
  if(flags STREQUAL "--help")
    set(said "${out}")
  endif()
  if(NOT status STREQUAL want_status)
    message(FATAL_ERROR "case ${n} (${flags}): exit status ${status}, expected ${want_status}\n${err}")
  endif()
  string(FIND "${said}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "case ${n} (${flags}): it does not say '${want}':\n${said}")
  endif()
  if(lines STREQUAL "@binary@")
    string(ASCII 27 escape)
    string(FIND "${err}" "${escape}" raw)
    if(NOT raw EQUAL -1)
      message(FATAL_ERROR "case ${n}: the script's raw bytes are echoed:\n${err}")
    endif()
  endif()
  if(status STREQUAL "2" AND EXISTS ${data}/settings.db)
    message(FATAL_ERROR "case ${n} (${flags}): the game started (settings.db made)")
  endif()
endforeach()
file(READ ${DATA}/notes.txt notes)
if(NOT notes STREQUAL "a person's own notes, not a cloud file\n")
  message(FATAL_ERROR "--cloud wrote over a file that was not its own")
endif()
message("${n} cases: each refused with its message and exit status")
