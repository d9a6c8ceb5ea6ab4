#!/usr/bin/env bash
# The disk syncs of every committed script run CTest makes (each `scripts.*`
# test: single runs, restarts, two devices, record fixtures and every run of
# the kill flows), by thread and by where the game thread made them. Each test
# runs under
#   strace -f -ff -k --seccomp-bpf -e trace=fsync,fdatasync,sync_file_range,msync
# (one output file a thread; -k the stack of each sync). A sync whose stack
# reaches the program's `main` is the game thread's; it is placed by its stack:
#   frame   inside a frame (the director's or the sandbox host's tick): the
#           goal is none
#   driver  a script line's own step between frames (the automation driver)
#   launch  the application's start, before the first frame
#   exit    the shutdown after the last frame
#   other   anything else on the game thread (listed with its stack)
# Syncs of the game's other threads (the store's writer, the sandbox host's
# thread, the plist worker) are counted apart; those of CTest and CMake are
# left out.
#   bench/trace_syncs.sh [BUILD_DIR]        (default build-measure)
#   ONLY=REGEX bench/trace_syncs.sh ...     only the tests whose name matches
#   KEEP=1 ...                              keeps the strace files
# The build needs symbols in the program (any build type the tests are
# configured in; see bench/measure_frames.sh for a Release one). Exits 1 when
# a game thread synced inside a frame or where this script cannot place it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-measure}
out=$(mktemp -d)
chmod 755 "$out"
if [ -n "${KEEP:-}" ]; then trap 'echo "strace files: $out"' EXIT; else trap 'rm -rf "$out"' EXIT; fi

# Every script test but the two that run the demo app.
mapfile -t tests < <(ctest --test-dir "$build" -N -R "^scripts\\.${ONLY:+.*${ONLY}}" |
  sed -nE 's/^ *Test +#[0-9]+: (scripts\..*)$/\1/p' | grep -vE '^scripts\.(must_fail|host_demo)$')

# Reads the strace files of one test (one a thread) and prints the counts:
# frame driver launch exit other, then the game's other threads; the stacks
# of frame and other syncs go to $out/placed.txt, the innermost game function
# of each script line's sync to $out/lines.txt.
count() {
  awk -v placed="$out/placed.txt" -v lines="$out/lines.txt" -v test="$1" '
    function flush() {
      if (!sync) return
      if (stack !~ /foodtruck\(/) { sync = 0; return }
      if (stack ~ /foodtruck\(main\+/) {
        # strace gives the names demangled; inner frames come first.
        if (stack ~ /engine::Director::tick\(|bridge::SandboxHost::tick\(|host::DesktopHost::(tick|step)Frame\(/) k = "frame"
        else if (stack ~ /host::AutomationDriver::/) k = "driver"
        else if (stack ~ /host::DesktopHost::(startup|launch|start)\(|[Aa]pplication::launch|applicationDidFinishLaunching/) k = "launch"
        else if (stack ~ /host::DesktopHost::shutdown|destroyInstance|exit\+/) k = "exit"
        else k = "other"
        n[k]++
        # The game'"'"'s own frames of the stack, innermost first, names only.
        shown = ""; inner = ""; count = split(stack, f, "\n")
        for (i = 1; i <= count; i++)
          if (f[i] ~ /foodtruck\(/ && split(f[i], g, /foodtruck\(|\+0x/) >= 2) {
            shown = shown "    " substr(g[2], 1, 120) "\n"
            if (inner == "") inner = substr(g[2], 1, 70)
          }
        if (k == "frame" || k == "other") print "- " test ": " k ", " call "\n" shown >>placed
        if (k == "driver") print inner >>lines
      } else {
        n["threads"]++
      }
      sync = 0
    }
    /^ > / { if (sync) stack = stack $0 "\n"; next }
    { flush() }
    /^(fsync|fdatasync|sync_file_range|msync)\(/ { sync = 1; stack = ""; call = $0 }
    END { flush(); printf "%d %d %d %d %d %d\n", n["frame"], n["driver"], n["launch"], n["exit"], n["other"], n["threads"] }
  ' "$2"/t.*
}

echo "| test | game thread: in frames | between frames (script lines) | launch | exit | other | other threads |"
echo "|---|---|---|---|---|---|---|"
: >"$out/placed.txt"
: >"$out/lines.txt"
bad=0
for t in "${tests[@]}"; do
  dir="$out/$t"
  mkdir -p "$dir"
  if ! strace -f -ff -k --seccomp-bpf -e trace=fsync,fdatasync,sync_file_range,msync -o "$dir/t" \
    ctest --test-dir "$build" -R "^${t//./\\.}\$" >"$out/$t.log" 2>&1; then
    echo "$t: the test failed"; tail -20 "$out/$t.log"; exit 1
  fi
  read -r frame driver launch quit other threads <<<"$(count "$t" "$dir")"
  printf "| %s | %d | %d | %d | %d | %d | %d |\n" "${t#scripts.}" "$frame" "$driver" "$launch" "$quit" "$other" "$threads"
  [ "$frame" -eq 0 ] && [ "$other" -eq 0 ] || bad=1
  [ -n "${KEEP:-}" ] || rm -rf "$dir"
done
if [ -s "$out/lines.txt" ]; then
  echo
  echo "Script lines' syncs (between frames), by the innermost game function:"
  sort "$out/lines.txt" | uniq -c | sort -rn | sed 's/^ */- /'
fi
if [ -s "$out/placed.txt" ]; then
  echo
  echo "Game-thread syncs in a frame or not placed, with their stacks:"
  cat "$out/placed.txt"
fi
exit $bad
