#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by ./play, ./test and .ci/run.
set -euo pipefail

GAME_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev sqlite3 libxml2-dev libfreetype-dev fonts-dejavu-core libarchive-dev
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

# game_build DIR [--target T --] [cmake options...]: configure once, then build
# (everything, or only target T).
game_build() {
  local dir=$1; shift
  local target=()
  if [ "${1:-}" = "--target" ]; then
    target=(--target "$2"); shift 3
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" -j "$(nproc)" "${target[@]}"
}
