#!/usr/bin/env bash
# Frame figures of real play, all from one run of this script: every frame of
# the committed scripts that run alone on a fresh data folder (the desktop
# host's --measure mode, headless), and start to title for a first and a
# returning player, with peak memory.
#   bench/measure_frames.sh [BUILD_DIR...]   (default build-measure, a Release build)
# Given two or more builds (before and after a change), every script runs on
# each build in turn, interleaved, so the machine's load falls on all alike.
# Configure a build once with:
#   cmake -S . -B build-measure -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF
#   cmake --build build-measure -j3 --target foodtruck game_assets
# KEEP=1 keeps the frame files (one row per frame, the screen it ended on
# last) in the folder it names at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build-measure)
out=$(mktemp -d)
if [ -n "${KEEP:-}" ]; then trap 'echo "frame files: $out"' EXIT; else trap 'rm -rf "$out"' EXIT; fi

# The scripts CTest runs alone with exactly these flags (tests/scripts/tests.cmake).
flags='--seed 1 --clock 1767225600'
mapfile -t scripts < <(sed -nE \
  "s/^ *add_script_test\(([a-z0-9_]+) ([a-z0-9_]+)\.txt 0 \"\" $flags\)$/\2/p" \
  tests/scripts/tests.cmake)
paths=()
for script in "${scripts[@]}"; do paths+=("tests/scripts/$script.txt"); done
# The road into each built truck's first level, written from its template as
# CTest's build writes it (tests/scripts/road_script.cmake).
mapfile -t roads < <(sed -nE 's/^ *([a-z0-9_]+) *\|.*/\1/p' tests/scripts/road_trucks.txt)
for road in "${roads[@]}"; do
  cmake -DNAME="$road" -DOUT="$out/road_$road.txt" -P tests/scripts/road_script.cmake
  scripts+=("road_$road")
  paths+=("$out/road_$road.txt")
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

echo "| run | build | frames | update CPU ms: median / p99 / max | frames over 16.7 / 8.3 / 4 / 2.5 ms CPU | wall ms: p99 / max | draw list CPU ms: median / p99 / max | launch + all frames, CPU / wall ms | peak RSS |"
echo "|---|---|---|---|---|---|---|---|---|"
# row BUILD NAME SCRIPT DATA_DIR
row() {
  local build=$1 name=$2 key
  key=$(basename "$build")-$name
  read -r -a n <<<"$(numbers "$build" "$key" "$3" "$4")"
  local over; over=$(awk '!/^#/ { if ($2 > 16667) a++; if ($2 > 8333) b++; if ($2 > 4000) c++; if ($2 > 2500) d++ }
    END { printf "%d / %d / %d / %d", a, b, c, d }' "$out/$key.txt")
  awk -v name="$name" -v build="$(basename "$build")" -v over="$over" -v l="${n[*]}" 'BEGIN {
    split(l, v, " ");
    printf "| %s | %s | %d | %.3f / %.3f / %.1f | %s | %.3f / %.1f | %.3f / %.3f / %.2f | %.1f / %.1f | %d MB |\n",
      name, build, v[1], v[2], v[3], v[4], over, v[7], v[8], v[13], v[14], v[15],
      v[10] + v[5], v[11] + v[9], v[12] / 1024 }'
  echo "${n[*]}" >"$out/$key.numbers"
}
for i in "${!scripts[@]}"; do
  for build in "${builds[@]}"; do
    row "$build" "${scripts[$i]}" "${paths[$i]}" "$out/data-$(basename "$build")-${scripts[$i]}"
  done
done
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
