#!/usr/bin/env bash
# The suite's robustness step of CI, beside the normal build: in the sanitizer build folder
# (scripts/fuzz.sh), every test of the tree (the libraries', the programs', every form
# plug-in's and the roads of tests/e2e) under AddressSanitizer and UndefinedBehaviorSanitizer,
# then every fuzz target of the readers for a bounded run (FUZZ_SECONDS each, default 60,
# FUZZ_JOBS at a time, default 4).
# Exit code 0 only when every test passed and no target found anything; the last line counts
# both.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TOLM_ASAN_BUILD:-$ROOT/build-asan}"
export TOLM_ASAN_BUILD="$BUILD"

mkdir -p "$BUILD"
build_log="$BUILD/robustness-build.log"
if "$ROOT/scripts/fuzz.sh" --build tolm_sanitized tolm_fuzz >"$build_log" 2>&1; then
  echo "sanitizer build: $(grep -cE '^\[[0-9]+/[0-9]+\]' "$build_log") steps, see $build_log"
else
  tail -40 "$build_log"
  echo "robustness: the sanitizer build failed, see $build_log"
  echo "0 passed, 1 failed"
  exit 1
fi

# What only the links needed goes once everything is linked (objects, archives, precompiled
# headers: a third of the folder), so the tests' and fuzz runs' files find the room; the fuzz
# step then runs the targets as built.
find "$BUILD" -type f \( -name '*.o' -o -name '*.a' -o -name '*.gch' \) -delete
export TOLM_FUZZ_BUILT=1

# Every report fails its test, a leak too; what the system's libraries keep to the end of a
# program is not one of the suite's.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/fuzz/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
passed=0
failed=0
# A test runs several times slower under the sanitizers: the saves run with the disk failing at
# every step take minutes there, so the limit is three times the normal build's.
for dir in $(cat "$BUILD/sanitized-dirs.txt"); do
  log="$BUILD/sanitized-$(echo "$dir" | tr / -).log"
  ctest --test-dir "$BUILD/$dir" -j"${TOLM_JOBS:-$(nproc)}" --output-on-failure --timeout 1800 \
    </dev/null >"$log" 2>&1
  summary="$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" | tail -1)"
  total="$(echo "$summary" | sed -n 's/.* out of \([0-9]*\).*/\1/p')"
  bad="$(echo "$summary" | sed -n 's/.*, \([0-9]*\) tests failed.*/\1/p')"
  if [ -z "$total" ]; then
    echo "sanitizer tests $dir: no summary, see $log"
    failed=$((failed + 1))
    continue
  fi
  echo "sanitizer tests $dir: $((total - bad)) passed, $bad failed"
  if [ "$bad" -ne 0 ]; then
    sed -n '/The following tests FAILED/,$p' "$log" | head -20
  fi
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done

fuzz_out="$("$ROOT/scripts/fuzz.sh" --all "${FUZZ_SECONDS:-60}")"
fuzz_rc=$?
echo "$fuzz_out"
fuzz_line="$(echo "$fuzz_out" | tail -1)"
fuzz_passed="$(echo "$fuzz_line" | sed -n 's/^fuzz targets: \([0-9]*\) passed.*/\1/p')"
fuzz_failed="$(echo "$fuzz_line" | sed -n 's/.* \([0-9]*\) failed$/\1/p')"
if [ -z "$fuzz_passed" ]; then
  fuzz_passed=0
  fuzz_failed=1
fi
[ "$fuzz_rc" -eq 0 ] || [ "$fuzz_failed" -ne 0 ] || fuzz_failed=1
passed=$((passed + fuzz_passed))
failed=$((failed + fuzz_failed))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
