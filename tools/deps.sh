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

game_install_deps() {
  local missing=()
  for p in "${GAME_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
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
