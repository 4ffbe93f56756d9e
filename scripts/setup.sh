#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, but only those that are missing.
# Sourced by scripts/play and scripts/test.
set -euo pipefail

TESSALY_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libcli11-dev libssl-dev
  fonts-dejavu-core
)
TESSALY_TEST_PACKAGES=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth python3 sqlite3 clang-format
  clang libclang-rt-14-dev xdotool desktop-file-utils appstream)

tessaly_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# tessaly_build BUILD_DIR [cmake options...]: configure once, then build incrementally, with
# TESSALY_JOBS parallel jobs (default: one per core).
tessaly_build() {
  local dir="$1"
  shift
  local jobs
  jobs=${TESSALY_JOBS:-$(nproc 2>/dev/null || echo 2)}
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$TESSALY_ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" --parallel "$jobs"
}

TESSALY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export TESSALY_ROOT
