#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by ./play, ./test and .ci/run.
set -euo pipefail

GAME_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev sqlite3 libxml2-dev libfreetype-dev fonts-dejavu-core libarchive-dev nlohmann-json3-dev libpng-dev libjemalloc-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  openjdk-17-jdk-headless python3 python3-cairo clang-format xvfb
  clang-14 libclang-rt-14-dev
)

# game_apt ARGS...: apt-get ARGS (as root, through sudo when needed). While
# another install holds the package lock (apt says "Could not get lock"), it
# says so once and tries again every GAME_APT_LOCK_POLL seconds (default 5),
# for GAME_APT_LOCK_WAIT seconds (default 600) at most; then it ends with a
# line naming the holder. Its own lines go to stderr: the caller may silence
# apt's output.
game_apt() {
  local sudo="" err held waited=0 start=$SECONDS told=""
  local limit=${GAME_APT_LOCK_WAIT:-600} every=${GAME_APT_LOCK_POLL:-5}
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  err=$(mktemp)
  while true; do
    if $sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$err"; then
      cat "$err" >&2
      rm -f "$err"
      return 0
    fi
    held=$(grep -m 1 "Could not get lock" "$err" | sed 's/^E: //' || true)
    if [ -z "$held" ]; then
      cat "$err" >&2
      rm -f "$err"
      return 1
    fi
    if [ "$waited" -ge "$limit" ]; then
      echo "deps: gave up after ${waited} s: the package lock is still held ($held)." \
        "Let that install finish (or end it), then run this again." >&2
      rm -f "$err"
      return 1
    fi
    if [ -z "$told" ]; then
      told=1
      echo "deps: another install holds the package lock ($held); waiting for it" \
        "(at most ${limit} s)" >&2
    fi
    sleep "$every"
    waited=$((SECONDS - start))
  done
}

game_install_deps() {
  local missing=()
  for p in "${GAME_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    game_apt update -qq
    game_apt install -y -qq "${missing[@]}" >/dev/null
  fi
}

# game_build DIR [--target "T1 T2..." --] [cmake options...]: configure once,
# then build (everything, or only the named targets). Where ccache is
# installed, compiles go through it, so a tree built again from nothing (a
# new clone, a removed build folder) takes what an earlier build made.
game_build() {
  local dir=$1; shift
  local target=()
  if [ "${1:-}" = "--target" ]; then
    # shellcheck disable=SC2206  # the list is split on purpose
    target=(--target $2); shift 3
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
      launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@"
  fi
  cmake --build "$dir" -j "${GAME_JOBS:-$(nproc)}" "${target[@]}"
}
