#!/usr/bin/env bash
# Regenerates the README's pictures of the road (docs/screenshots/*.png):
# builds the game as ./play does, runs the road scripts in a window (under
# Xvfb when there is no display and xvfb-run is installed; headless
# otherwise) and copies the chosen screenshots into docs/screenshots/.
#
#   tools/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
game_install_deps
game_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF

host=build/hosts/desktop/foodtruck
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # script name [file]: runs tests/scripts/NAME.txt (or the file) into $work/NAME
  local args=(--script "${2:-tests/scripts/$1.txt}" --shots "$work/$1" --data "$work/data-$1"
              --seed 1 --clock 1767225600)
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "$host" "${args[@]}"
  elif command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x800x24" "$host" "${args[@]}"
  else
    "$host" --headless "${args[@]}"
  fi >"$work/$1.log" 2>&1 || { cat "$work/$1.log"; echo "$1 failed" >&2; exit 1; }
}

run road_new_player
# A truck's road is a row of tests/scripts/road_trucks.txt: write its script first.
for truck in noodles bento pie; do
  cmake -DNAME=$truck -DOUT="$work/road_$truck.txt" -P tests/scripts/road_script.cmake
  run road_$truck "$work/road_$truck.txt"
done

out=docs/screenshots
mkdir -p "$out"
# picture in docs  <- screenshot of a road script
while read -r name shot; do
  cp "$work/$shot.png" "$out/$name.png"
done <<'EOF'
title road_new_player/road-02-title
donut-level-1 road_new_player/road-07-cooking
noodles-level-1 road_noodles/noodles-05-baking
level-complete road_new_player/road-08-level-won
world-map road_new_player/road-10-world1-map
level-select road_new_player/road-11-level-select
bento-late-level road_bento/bento-09-late-first-order
pie-late-level road_pie/pie-09-late-first-order
EOF
echo "Screenshots written to $(pwd)/$out"
