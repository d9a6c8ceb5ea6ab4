#!/usr/bin/env bash
# Frame figures of real play, all from one run of this script: every frame of
# the committed road scripts (the desktop host's --measure mode, headless),
# and start to title for a first and a returning player, with peak memory.
#   bench/measure_frames.sh [BUILD_DIR]   (default build-measure, a Release build)
# Configure the build once with:
#   cmake -S . -B build-measure -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF
#   cmake --build build-measure -j3 --target foodtruck game_assets
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-measure}
host=$build/hosts/desktop/foodtruck
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# run NAME SCRIPT DATA_DIR: one headless run; its summary line from the frames file.
run() {
  "$host" --headless --seed 1 --clock 1767225600 --data "$3" --shots "$out/shots" \
    --script "$2" --measure "$out/$1.txt" >/dev/null 2>"$out/$1.log" || {
      echo "$1: the script failed"; tail -5 "$out/$1.log"; exit 1; }
  tail -n 1 "$out/$1.txt" | sed 's/^# measure: //'
}

# The summary's numbers in order: frames, CPU median p99 max total, wall
# median p99 max total, launch CPU and wall, peak RSS in KB.
numbers() { run "$@" | sed 's/p99//g' | tr -c '0-9.\n' ' ' | tr -s ' '; }

echo "| run | frames | update CPU ms: median / p99 / max | frames over 16.7 ms CPU | wall ms: median / p99 / max | launch + all frames, CPU / wall ms | peak RSS |"
echo "|---|---|---|---|---|---|---|"
row() {
  local name=$1
  read -r -a n <<<"$(numbers "$@")"
  local over; over=$(awk '!/^#/ && $2 > 16700 { c++ } END { print c + 0 }' "$out/$name.txt")
  awk -v name="$name" -v over="$over" -v l="${n[*]}" 'BEGIN {
    split(l, v, " ");
    printf "| %s | %d | %.3f / %.3f / %.1f | %d | %.3f / %.3f / %.1f | %.1f / %.1f | %d MB |\n",
      name, v[1], v[2], v[3], v[4], over, v[6], v[7], v[8], v[10] + v[5], v[11] + v[9], v[12] / 1024 }'
  echo "${n[*]}" >"$out/$name.numbers"
}
for script in road_new_player hub_returning_player world_maps; do
  row "$script" "tests/scripts/$script.txt" "$out/data-$script"
done
row first_start bench/start_to_title.txt "$out/data-start"
row returning_start bench/start_to_title.txt "$out/data-start"
read -r -a f <"$out/first_start.numbers"
read -r -a r <"$out/returning_start.numbers"
awk -v f="${f[*]}" -v r="${r[*]}" 'BEGIN {
  split(f, a, " "); split(r, b, " ");
  printf "\nfirst start / returning start to title: CPU %.2f, wall %.2f\n",
    (a[10] + a[5]) / (b[10] + b[5]), (a[11] + a[9]) / (b[11] + b[9]) }'
