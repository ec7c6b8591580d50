#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench, apart from the tests' build) and runs each
# once, then prints one table of the goal lines "<name>: <ratio>x (goal <goal>x)", each with the
# spread of its ratio over the groups of rounds when it gives one, of every program's last run. Arguments pick the programs to run by part of their name (all when
# none); --table prints the table without building or running. The full output of every
# program goes to build-bench/bench-logs/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TOLM_BENCH_BUILD:-$ROOT/build-bench}"
JOBS="${TOLM_BENCH_JOBS:-8}"
LOGS="$BUILD/bench-logs"

# The goal lines of one program's log as rows: program, goal, ratio, goal ratio, verdict, spread.
rows() {
  local name="$1"
  # The programs write their texts in the suite's code page, CP1251.
  iconv -f CP1251 -t UTF-8 -c "$LOGS/$name.log" | sed 's/\x1b\[[0-9;]*m//g' |
    sed -n -e 's/^\(.*\): \([0-9.eE+-]*\)x (goal \([0-9.eE+-]*\)x) spread \([0-9.eE+-]*-[0-9.eE+-]*x\)$/\1\t\2\t\3\t\4/p' \
      -e 's/^\(.*\): \([0-9.eE+-]*\)x (goal \([0-9.eE+-]*\)x)$/\1\t\2\t\3\t-/p' |
    awk -F'\t' -v prog="$name" \
      '{ print prog "\t" $1 "\t" $2 "\t" $3 "\t" ($2 + 0 <= $3 + 0 ? "met" : "NOT MET") "\t" $4 }'
  local status
  status="$(cat "$LOGS/$name.status" 2>/dev/null || echo 0)"
  if [ "$status" != 0 ]; then
    printf '%s\t(exit %s, see %s)\t-\t-\tFAILED\t-\n' "$name" "$status" "$LOGS/$name.log"
  fi
}

table() {
  local all
  all="$(for log in "$LOGS"/*.log; do rows "$(basename "$log" .log)"; done)"
  printf '%s\n' "$all" | awk -F'\t' '
    NF { rows[++n] = $0; if (length($1) > w1) w1 = length($1); if (length($2) > w2) w2 = length($2) }
    END {
      fmt = "%-" w1 "s  %-" w2 "s  %9s  %7s  %-7s  %s\n"
      printf fmt, "program", "goal", "ratio", "goal", "", "spread"
      for (i = 1; i <= n; ++i) {
        split(rows[i], f, "\t")
        printf fmt, f[1], f[2], f[3] "x", f[4] "x", f[5], f[6]
        met += f[5] == "met"
      }
      printf "%d of %d goals met\n", met, n
    }'
}

if [ "${1:-}" = "--table" ]; then
  table
  exit 0
fi

# Without -Werror: GCC 12 at -O3 warns of overlaps in the standard strings that are not there.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLM_WERROR=OFF >/dev/null
mapfile -t programs < <(ninja -C "$BUILD" -t targets all |
  sed -n 's|^\([^:]*/bench/[^/:]*\): CXX_EXECUTABLE_LINKER.*|\1|p' | sort)
if (($#)); then
  picked=()
  for p in "${programs[@]}"; do
    for word in "$@"; do
      [[ "$(basename "$p")" == *"$word"* ]] && picked+=("$p") && break
    done
  done
  programs=("${picked[@]}")
fi
((${#programs[@]})) || { echo "no benchmark matches: $*" >&2; exit 1; }
echo "Building ${#programs[@]} benchmarks in $BUILD"
if ! cmake --build "$BUILD" -j"$JOBS" --target "${programs[@]##*/}" >"$BUILD/bench-build.log" 2>&1; then
  grep -E -A5 '^FAILED|error:' "$BUILD/bench-build.log" | head -40 >&2
  echo "the build failed: $BUILD/bench-build.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
mkdir -p "$LOGS"
for p in "${programs[@]}"; do
  name="$(basename "$p")"
  echo "Running $name" >&2
  status=0
  (cd "$LOGS" && "$BUILD/$p") >"$LOGS/$name.log" 2>&1 </dev/null || status=$?
  echo "$status" >"$LOGS/$name.status"
done
table
