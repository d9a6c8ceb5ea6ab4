#!/usr/bin/env bash
# Memory over every built truck's kitchen in one process, twice: the desktop
# host runs `road-scripts/kitchens_twice.txt` (written by the build from
# tests/scripts/road_trucks.txt: each kitchen entered from its shop on its
# world's map and left through the pause screen's Exit, the whole tour then
# again from world 1) headless, and prints the memory line the script takes
# back on the map after each kitchen (resident size split into the pages of
# mapped files (the program's code as each truck's first runs) and the
# anonymous pages (heap, stacks), its peak, the bytes malloc holds and, of
# them, the file cache's parsed plists, which its budget bounds, and the bytes
# malloc keeps free), then the two figures, each with its file-backed and
# anonymous growth: the first tour's last kitchen against its first, and what
# the second tour added over the first.
#   bench/kitchens_memory.sh [BUILD_DIR...]   (default build-measure, a Release build)
#   RUNS=N bench/kitchens_memory.sh ...       N runs, one after the other (default 1)
# Given two or more builds (before and after a change), each run goes through
# every build in turn, interleaved, so the machine's load falls on all alike.
# Configure and build it once with:
#   cmake -S . -B build-measure -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_BENCH=OFF
#   cmake --build build-measure -j3 --target foodtruck game_assets
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build-measure)
for build in "${builds[@]}"; do
  [ -f "$build/road-scripts/kitchens_twice.txt" ] ||
    { echo "no $build/road-scripts/kitchens_twice.txt: configure $build with the tests (see the header)"; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for run in $(seq 1 "${RUNS:-1}"); do
  for build in "${builds[@]}"; do
    rm -rf "$out/data"
    if ! "$build/hosts/desktop/foodtruck" --headless --seed 1 --clock 1767225600 --data "$out/data" \
        --shots "$out/shots" --script "$build/road-scripts/kitchens_twice.txt" >"$out/stdout" 2>"$out/stderr"; then
      echo "the script failed on $build"; tail -5 "$out/stderr"; exit 1
    fi
    echo "run $run ($build):"
    echo "| after | rss MB | of it, mapped files MB | of it, anonymous MB | peak rss MB | heap MB | of it, plist cache MB | malloc free MB |"
    echo "|---|---|---|---|---|---|---|---|"
    line='s/^memory ([^:]+): rss ([0-9]+) KB, peak ([0-9]+) KB, heap ([0-9]+) KB, plist cache ([0-9]+) KB, mapped files ([0-9]+) KB, anonymous ([0-9]+) KB, malloc free ([0-9]+) KB$/\1 \2 \3 \4 \5 \6 \7 \8/p'
    sed -nE "$line" "$out/stdout" |
      awk '{ printf "| %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", $1, $2 / 1024, $6 / 1024, $7 / 1024, $3 / 1024, $4 / 1024, $5 / 1024, $8 / 1024 }'
    sed -nE "$line" "$out/stdout" | grep -E '^(again-)?after-' |
      awk -v b="$build" '
        function mb(kb) { return kb / 1024 }
        /^after-/ { if (!n++) { r = $2; h = $4; c = $5; f = $6; a = $7 } lr = $2; lh = $4; lc = $5; lf = $6; la = $7 }
        /^again-after-/ { m++; ar = $2; ah = $4; ac = $5; af = $6; aa = $7 }
        { p = $3 }
        END {
          printf "%s, %d kitchens: the last against the first, rss %+.1f MB (mapped files %+.1f MB, anonymous %+.1f MB), heap %+.1f MB (plist cache %+.1f MB)\n",
            b, n, mb(lr - r), mb(lf - f), mb(la - a), mb(lh - h), mb(lc - c)
          printf "%s, the second tour (%d kitchens) against the first: rss %+.1f MB (mapped files %+.1f MB, anonymous %+.1f MB), heap %+.1f MB (plist cache %+.1f MB); peak rss %.1f MB\n\n",
            b, m, mb(ar - lr), mb(af - lf), mb(aa - la), mb(ah - lh), mb(ac - lc), mb(p)
        }'
  done
done
