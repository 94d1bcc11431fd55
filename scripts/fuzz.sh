#!/usr/bin/env bash
# Fuzzes each libFuzzer target for the given number of seconds (default 300), in a clang build of
# its own. New inputs collect in fuzz-work/<target>; crashes are written there as crash-*.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-300}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVELO_FUZZ=ON -DTARVELO_BUILD_UI=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_parsenumber fuzz_keyin

status=0
for target in fuzz_parsenumber fuzz_keyin; do
  work="fuzz-work/$target"
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  if ! "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -dict=tests/fuzz/numbers.dict -print_final_stats=1 -artifact_prefix="$work/" \
      "$work" "tests/fuzz/corpus/$target" 2>"$work.log"; then
    status=1
    grep -A4 'property broken\|ERROR' "$work.log" || tail -20 "$work.log"
  fi
  grep -E '^Done|stat::number_of_executed_units|cov:' "$work.log" | tail -2
done
exit "$status"
