#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds the suite: the
# targets named as arguments (tolm_suite: what the installed suite runs), or everything.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TOLM_BUILD:-$ROOT/build}"
# TOLM_JOBS: how many compile jobs run at once (default: one a core).
JOBS="${TOLM_JOBS:-$(nproc)}"
if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "TOLM_JOBS must be a number of jobs (1 or more), not \"$JOBS\"." >&2
  exit 2
fi

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache mold
  qt6-base-dev libgl-dev
  qt6-pdf-dev # the barcode print's page viewer (Qt PDF and its widgets)
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libzint-dev libzxing-dev
  fonts-dejavu-core fonts-liberation2 poppler-utils libxml2-utils # the prints name Arial and Times New Roman: Liberation has their metrics
  libreoffice-writer libreoffice-calc libreoffice-base-drivers xdg-utils qt6-translations-l10n
  libclang-rt-14-dev # libFuzzer of the fuzz targets (scripts/fuzz.sh)
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=()
  if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo -n); fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q </dev/null
  "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

# TOLM_WERROR=ON (as CI sets it) turns compiler warnings into errors.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLM_WERROR="${TOLM_WERROR:-OFF}" >/dev/null
echo "Building ${*:-everything} in $BUILD with $JOBS jobs (ninja counts the steps: [done/all])"
cmake --build "$BUILD" -j"$JOBS" ${1:+--target "$@"}
