#!/usr/bin/env bash
# Frame figures of real play, all from one run of this script: every frame of
# every committed script run CTest makes (each `scripts.*` test: single runs,
# restarts, two devices, record fixtures and the kill flows' counting and
# check runs; a run a kill ends writes no figures), through the desktop
# host's measuring mode (GAME_MEASURE_DIR, headless), and start to title for
# a first and a returning player, with peak memory. It ends with the worst
# frame of each road script and of the kitchen tour and what it spent (CPU,
# wall, draw list), so a frame back over the line shows in one run.
#   bench/measure_frames.sh [BUILD_DIR...]   (default build-measure, a Release build)
#   ONLY=REGEX bench/measure_frames.sh ...    only the tests whose name matches
# Given two or more builds (before and after a change), every test runs on
# each build in turn, interleaved, so the machine's load falls on all alike.
# Configure a build once with (the tests are configured, only the program is
# built):
#   cmake -S . -B build-measure -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_BENCH=OFF
#   cmake --build build-measure -j3 --target foodtruck game_assets
# KEEP=1 keeps the frame files (one row per frame, the screen it ended on
# last and what the frame added) in the folder it names at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build-measure)
out=$(mktemp -d)
# A test that runs the game as another user (an unwritable data folder, run
# as root) writes its frames into a folder of $out.
chmod 755 "$out"
if [ -n "${KEEP:-}" ]; then trap 'echo "frame files: $out"' EXIT; else trap 'rm -rf "$out"' EXIT; fi
flags='--seed 1 --clock 1767225600'

# Every script test of the first build but the two that run the demo app.
mapfile -t tests < <(ctest --test-dir "${builds[0]}" -N -R "^scripts\\.${ONLY:+.*${ONLY}}" |
  sed -nE 's/^ *Test +#[0-9]+: (scripts\..*)$/\1/p' | grep -vE '^scripts\.(must_fail|host_demo)$')

# The figures of one folder of frame files (all the processes of one run),
# as one table row; its five slowest frames over 2.5 ms to the side file.
summarise() {
  local name=$1 build=$2 dir=$3
  local files=("$dir"/*.txt)
  [ -e "${files[0]}" ] || { echo "$name: no frame files on $build"; exit 1; }
  # col N: one column of every frame row, sorted.
  col() { awk -v c="$1" '!/^#/ { print $c }' "${files[@]}" | sort -n >"$out/col$1"; }
  col 2; col 3; col 4
  # spread FILE: count, median, p99 and max of a sorted column, in ms.
  spread() { awk '{ v[NR] = $1 } END { if (!NR) { print "0 0 0 0"; exit }
    printf "%d %.3f %.3f %.3f\n", NR, v[int(0.5 * (NR - 1) + 1.5)] / 1000, v[int(0.99 * (NR - 1) + 1.5)] / 1000, v[NR] / 1000 }' "$1"; }
  read -r frames cmed cp99 cmax <<<"$(spread "$out/col2")"
  read -r _ _ wp99 wmax <<<"$(spread "$out/col3")"
  read -r _ lmed lp99 lmax <<<"$(spread "$out/col4")"
  local over rss
  over=$(awk '{ if ($1 > 16667) a++; if ($1 > 8333) b++; if ($1 > 4000) c++; if ($1 > 2500) d++ }
    END { printf "%d / %d / %d / %d", a, b, c, d }' "$out/col2")
  rss=$(sed -nE 's/^# measure:.*peak rss ([0-9]+) KB.*/\1/p' "${files[@]}" | sort -n | tail -n 1)
  # The slowest frame of the run: its number, the screen it ended on and
  # what it added (the nodes it made, by the class of each new part).
  local worst
  worst=$(awk '!/^#/ && $2 > m { m = $2; w = sprintf("%.1f ms, frame %d, %s, added %s", $2 / 1000, $1, $5 == "" ? "-" : $5, $6 == "" ? "-" : $6) }
    END { print w }' "${files[@]}")
  printf "| %s | %s | %d | %d | %s / %s / %.1f | %s | %s / %.1f | %s / %s / %.2f | %d MB | %s |\n" \
    "$name" "$build" "${#files[@]}" "$frames" "$cmed" "$cp99" "$cmax" "$over" "$wp99" "$wmax" \
    "$lmed" "$lp99" "$lmax" "$(( ${rss:-0} / 1024 ))" "$worst"
  # A road's (and the kitchen tour's) slowest frame with what it spent: CPU,
  # wall (a frame that waits for a worker shows it there) and draw list.
  case $name in road_* | kitchens)
    awk -v name="$name" -v build="$build" '!/^#/ && $2 > m { m = $2
        w = sprintf("%s (%s): %.1f ms CPU, %.1f wall, %.2f draw list; frame %d, %s, added %s",
          name, build, $2 / 1000, $3 / 1000, $4 / 1000, $1, $5 == "" ? "-" : $5, $6 == "" ? "-" : $6) }
      END { print w }' "${files[@]}" >>"$out/worst.txt" ;;
  esac
  awk -v name="$name" -v build="$build" '!/^#/ && $2 > 2500 { print $2 / 1000 " ms: " name " (" build ") frame " $1 " " $5 ($6 == "" ? "" : ", added " $6) }' \
    "${files[@]}" | sort -rn | head -n 5 >>"$out/slow.txt"
}

echo "| run | build | processes | frames | update CPU ms: median / p99 / max | frames over 16.7 / 8.3 / 4 / 2.5 ms CPU | wall ms: p99 / max | draw list CPU ms: median / p99 / max | peak RSS | worst frame: CPU, frame, screen, added |"
echo "|---|---|---|---|---|---|---|---|---|---|"
: >"$out/slow.txt"
: >"$out/worst.txt"
for t in "${tests[@]}"; do
  for build in "${builds[@]}"; do
    b=$(basename "$build")
    dir="$out/frames-$b-$t"
    mkdir -p "$dir"
    chmod 1777 "$dir"
    if ! GAME_MEASURE_DIR="$dir" ctest --test-dir "$build" -R "^${t//./\\.}\$" >"$out/$b-$t.log" 2>&1; then
      echo "$t: the test failed on $build"; tail -20 "$out/$b-$t.log"; exit 1
    fi
    summarise "${t#scripts.}" "$b" "$dir"
  done
done

# run BUILD NAME SCRIPT DATA_DIR: one headless run; its summary line from the frames file.
run() {
  "$1/hosts/desktop/foodtruck" --headless $flags --data "$4" --shots "$out/shots" \
    --script "$3" --measure "$out/$2.txt" >/dev/null 2>"$out/$2.log" || {
      echo "$2: the script failed on $1"; tail -5 "$out/$2.log"; exit 1; }
  tail -n 1 "$out/$2.txt" | sed 's/^# measure: //'
}

# The summary's numbers in order: frames, CPU median p99 max total, wall
# median p99 max total, launch CPU and wall, peak RSS in KB, draw list median p99 max.
numbers() { run "$@" | sed 's/p99//g' | tr -c '0-9.\n' ' ' | tr -s ' '; }

# row BUILD NAME SCRIPT DATA_DIR: a start's numbers, kept for the ratio below.
row() {
  local build=$1 name=$2 key
  key=$(basename "$build")-$name
  numbers "$build" "$key" "$3" "$4" >"$out/$key.numbers"
}
for build in "${builds[@]}"; do
  row "$build" first_start bench/start_to_title.txt "$out/data-$(basename "$build")-start"
  row "$build" returning_start bench/start_to_title.txt "$out/data-$(basename "$build")-start"
done
echo
for build in "${builds[@]}"; do
  b=$(basename "$build")
  read -r -a f <"$out/$b-first_start.numbers"
  read -r -a r <"$out/$b-returning_start.numbers"
  awk -v b="$b" -v f="${f[*]}" -v r="${r[*]}" 'BEGIN {
    split(f, a, " "); split(r, c, " ");
    printf "%s: first start / returning start to title: CPU %.2f, wall %.2f\n",
      b, (a[10] + a[5]) / (c[10] + c[5]), (a[11] + a[9]) / (c[11] + c[9]) }'
done
echo
echo "Frames over 2.5 ms CPU (the five slowest of each run, slowest first):"
sort -rn "$out/slow.txt" | sed 's/^/- /'
echo
echo "The worst frame of each road script and the kitchen tour (the goal: 8.3 ms CPU):"
sed 's/^/- /' "$out/worst.txt"
