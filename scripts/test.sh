#!/usr/bin/env bash
# Builds everything (installing what is missing first) and runs every test, TOLM_JOBS at a
# time (default: one a core) in the build and the run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TOLM_BUILD:-$ROOT/build}"
"$ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" -j"${TOLM_JOBS:-$(nproc)}" --output-on-failure --timeout 600 </dev/null
