#!/usr/bin/env bash
# The fuzz targets of the readers, in their own build folder (AddressSanitizer and
# UndefinedBehaviorSanitizer on every object, the normal build untouched).
#
#   scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options]   run one target (default 60 s)
#   scripts/fuzz.sh --all [SECONDS]                        every target, FUZZ_JOBS at a time
#   scripts/fuzz.sh --build [CMAKE TARGETS]                configure and build (default: all
#                                                          fuzz targets)
#   scripts/fuzz.sh --list                                 the targets
#
# A target's seeds come from the test kit's fixture makers (fuzz_seeds); what it finds new is
# kept in BUILD/fuzz-corpus/TARGET, a finding in BUILD/fuzz-findings/TARGET-*; run the target on
# that file to see it again. Exit code: 0 without findings.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TOLM_ASAN_BUILD:-$ROOT/build-asan}"
JOBS="${FUZZ_JOBS:-4}"
BUILD_JOBS="${TOLM_JOBS:-$(nproc)}"

# Without the check of dynamic types: g++ 12 compiles it wrongly around a call through a pointer
# to a virtual member (a false report, or a crash when reports end the program).
sanitizers="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all"
sanitizers+=" -fno-omit-frame-pointer"
# A leak is a finding too; what the system's libraries keep to the end is not one of ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/fuzz/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
# The targets' files live in memory where there is room for them.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

configure() {
  if ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
    echo "fuzz.sh: libFuzzer is missing; scripts/setup.sh installs it (libclang-rt-14-dev)" >&2
    exit 2
  fi
  # Optimised less than the suite (a quarter less compile time; the sanitizers' own advice),
  # with the same line tables and no assertions. The line tables are kept compressed, in the
  # objects and in what is linked: the instrumented folder is several times the normal one, and
  # a CI machine's disk must hold it with its tests' files (the reports still name file:line).
  local flags="-O1 -g1 -gz -DNDEBUG" links="$sanitizers -Wl,--compress-debug-sections=zlib"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_C_FLAGS_SANITIZE="$flags" -DCMAKE_CXX_FLAGS_SANITIZE="$flags" \
    ${TOLM_WERROR:+-DTOLM_WERROR="$TOLM_WERROR"} -DTOLM_FUZZ=ON \
    -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$links" -DCMAKE_SHARED_LINKER_FLAGS="$links" \
    -DCMAKE_MODULE_LINKER_FLAGS="$links" >/dev/null
}

build() {
  configure
  cmake --build "$BUILD" -j"$BUILD_JOBS" --target "${@:-tolm_fuzz}"
}

targets() { cat "$BUILD/fuzz-targets.txt"; }

seeds() {
  rm -rf "$BUILD/fuzz-seeds"
  "$BUILD/fuzz/fuzz_seeds" "$BUILD/fuzz-seeds" >/dev/null
}

# One bounded run: TARGET SECONDS [options]. Prints one line: the target, the inputs it ran, and
# whether it found anything; the whole output goes to BUILD/fuzz-logs/TARGET.log.
run() {
  local name="$1" seconds="$2"
  shift 2
  local corpus="$BUILD/fuzz-corpus/$name" log="$BUILD/fuzz-logs/$name.log"
  mkdir -p "$corpus" "$BUILD/fuzz-findings" "$BUILD/fuzz-logs"
  mkdir -p "$BUILD/fuzz-seeds/$name"
  local rc=0
  # Leaks are looked for once, at the end of the run: the check after an input runs it again
  # whenever the engine's caches make it look like one, at a tenth of the speed.
  "$BUILD/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -malloc_limit_mb=512 -max_len=8192 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$BUILD/fuzz-findings/$name-" "$@" \
    "$corpus" "$BUILD/fuzz-seeds/$name" >"$log" 2>&1 </dev/null || rc=$?
  local runs
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  if [ "$rc" -eq 0 ]; then
    echo "fuzz $name: ${runs:-?} inputs in ${seconds}s, no finding"
  else
    echo "fuzz $name: FINDING after ${runs:-?} inputs (exit $rc), see $log"
    grep -aE "^(==FINDING==|SUMMARY:|==[0-9]+==ERROR)" "$log" | head -3 | sed 's/^/  /'
  fi
  return "$rc"
}

case "${1:-}" in
--build)
  shift
  build "$@"
  ;;
--list)
  configure
  targets
  ;;
--all)
  seconds="${2:-60}"
  mkdir -p "$BUILD/fuzz-logs"
  # TOLM_FUZZ_BUILT: the caller built the targets and kept only what runs (robustness.sh).
  if [ -z "${TOLM_FUZZ_BUILT:-}" ]; then
    build >"$BUILD/fuzz-logs/build.log" 2>&1 || { cat "$BUILD/fuzz-logs/build.log"; exit 1; }
  fi
  seeds
  results="$BUILD/fuzz-logs/results"
  mkdir -p "$BUILD/fuzz-logs"
  : >"$results"
  # FUZZ_JOBS targets at a time; each one's line and result as it ends.
  for name in $(targets); do
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
    (if run "$name" "$seconds"; then echo "ok $name" >>"$results"; else echo "fail $name" >>"$results"; fi) &
  done
  wait
  passed="$(grep -c '^ok ' "$results" || true)"
  failed="$(grep -c '^fail ' "$results" || true)"
  echo "fuzz targets: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  ;;
"" | -h | --help)
  sed -n '2,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
  ;;
*)
  name="$1"
  seconds="${2:-60}"
  shift $(($# < 2 ? $# : 2))
  build "fuzz_$name" fuzz_seeds
  seeds
  run "$name" "$seconds" "$@"
  ;;
esac
