#!/usr/bin/env bash
# Prints the build and test figures of the committed HEAD on a machine of CI's size:
#   the start command's build (what the suite runs) from a cold compiler cache,
#   the rest of a clean build, the whole suite, the suite's peak disk use, CI's robustness
#   step (the sanitizer build and tests and the fuzz targets), and the build of a second clone of the same commit from the cache it left.
# Each figure is wall time with the CPU time (user + system) beside it.
# TOLM_CI_CORES (default 8) limits every step to that many cores.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CORES="${TOLM_CI_CORES:-8}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tolm-ci-time.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
export CCACHE_DIR="$WORK/ccache" TOLM_WERROR=ON
PIN=(taskset -c "0-$((CORES - 1))")

# Runs a command quietly, its output kept in WORK/log; leaves "wall cpu" in FIGURE.
measure() {
  local log="$WORK/log"
  if ! /usr/bin/time -f '%e %U %S' -o "$WORK/time" "${PIN[@]}" "$@" >>"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "failed: $*" >&2
    exit 1
  fi
  read -r wall user sys <"$WORK/time"
  FIGURE="$(awk -v w="$wall" -v u="$user" -v s="$sys" \
    'BEGIN { printf "%5.1f min wall, %6.1f CPU-min", w / 60, (u + s) / 60 }')"
}

git -C "$ROOT" rev-parse --short HEAD | sed 's/^/commit: /'
echo "cores: $CORES"
git clone -q --no-hardlinks "$ROOT" "$WORK/first"
git clone -q --no-hardlinks "$ROOT" "$WORK/second"

measure "$WORK/first/scripts/setup.sh" tolm_suite
echo "start command build, cold cache: $FIGURE"
measure "$WORK/first/scripts/setup.sh"
echo "rest of the clean build:         $FIGURE"

# The suite, with the clone's disk use sampled while it runs.
(
  peak=0
  while :; do
    used=$(du -sb "$WORK/first" 2>/dev/null | cut -f1)
    ((used > peak)) && peak=$used && echo "$peak" >"$WORK/peak"
    sleep 2
  done
) &
SAMPLER=$!
before=$(du -sb "$WORK/first" | cut -f1)
measure env QT_QPA_PLATFORM=offscreen ctest --test-dir "$WORK/first/build" -j"$CORES" \
  --timeout 600 </dev/null
kill "$SAMPLER" 2>/dev/null || true
wait "$SAMPLER" 2>/dev/null || true
grep -E 'tests passed|tests failed' "$WORK/log" | tail -1
echo "suite:                           $FIGURE"
awk -v b="$before" -v p="$(cat "$WORK/peak")" \
  'BEGIN { printf "suite peak disk (clone and build): %.1f GB, of it the suite %.1f GB\n", p / 1e9, (p - b) / 1e9 }'

# CI's robustness step: the sanitizer build of the whole tree from the same cold cache, every
# test under the sanitizers and the bounded run of every fuzz target.
measure env TOLM_JOBS="$CORES" "$WORK/first/scripts/robustness.sh"
grep -E '^[0-9]+ passed, [0-9]+ failed$' "$WORK/log" | tail -1 | sed 's/^/robustness: /'
echo "robustness step:                 $FIGURE"

# The first clone's folders go before the second build: only the cache is carried over.
rm -rf "$WORK/first"
ccache --zero-stats >/dev/null
measure "$WORK/second/scripts/setup.sh"
echo "second clone from the cache:     $FIGURE"
ccache --show-stats 2>/dev/null | grep -E '^ *(Hits|Misses):' | head -2 | sed 's/^ */cache /'
