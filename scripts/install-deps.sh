#!/usr/bin/env bash
# Installs what building, running and testing Sortwhirl needs on Debian.
# As root it installs every missing package with apt-get. Without root it
# stops (exit 1, with the apt-get line to run) only when a package the
# build needs is missing; a missing optional package is named with what it
# adds, and the build goes on without it.
set -euo pipefail

# The build cannot do without these.
required=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools
  libgtest-dev libgmock-dev
)
if [ "${SORTWHIRL_FUZZ:-0}" = 1 ]; then
  required+=(clang libclang-rt-14-dev)
fi

# Each optional package, and what it adds.
declare -A optional=(
  [ninja-build]="faster builds (make uses Ninja when it is there)"
  [pkg-config]="finding the sound library (with libpulse-dev)"
  [libpulse-dev]="the game's sounds (without it the game is silent and refused moves ring the bell)"
  [libbenchmark-dev]="the benchmarks in bench/"
  [appstream]="checking the AppStream file in the install tests"
  [desktop-file-utils]="checking the menu entry in the package test"
  [lintian]="checking the Debian package (make package, the package test)"
  [fonts-symbola]="the symbol font of the tiles (without it they are drawn as plain shapes)"
  [fonts-dejavu-core]="the fonts the windows' texts are drawn and tested with"
  [fonts-liberation]="the fonts the windows' texts are drawn and tested with"
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing_required=()
for p in "${required[@]}"; do
  installed "$p" || missing_required+=("$p")
done
missing_optional=()
for p in $(printf '%s\n' "${!optional[@]}" | sort); do
  installed "$p" || missing_optional+=("$p")
done
[ ${#missing_required[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ] && exit 0

if [ "$(id -u)" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing_required[@]}" "${missing_optional[@]}"
  exit 0
fi

if [ ${#missing_optional[@]} -gt 0 ]; then
  echo "Optional packages not installed (the build goes on without them):" >&2
  for p in "${missing_optional[@]}"; do
    echo "  $p: ${optional[$p]}" >&2
  done
fi
if [ ${#missing_required[@]} -gt 0 ]; then
  echo "Missing packages the build needs. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing_required[*]}" >&2
  exit 1
fi
echo "To add them, as root: apt-get install -y ${missing_optional[*]}" >&2
exit 0
