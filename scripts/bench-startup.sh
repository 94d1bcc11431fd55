#!/usr/bin/env bash
# Start-up benchmark: Tarvelo against a bare Qt Widgets program with the same controls, under
# Xvfb. Each run goes from the process start to the first paint of the first window, then quits;
# Tarvelo starts through StartProgram as its main() does. Runs alternate; medians of wall time and
# of peak resident memory are compared. Targets: at most 1.15 times the bare time and 1.10 times the bare memory.
# Usage: scripts/bench-startup.sh [runs]     (default 15; BENCH_STRICT=1 fails when over target)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
runs="${1:-15}"
build="${BENCH_BUILD_DIR:-build-bench}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tarvelo_firstpaint tarvelo_bare >/dev/null
tarvelo="$build/tests/bench/tarvelo_firstpaint"
bare="$build/tests/bench/tarvelo_bare"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
exec 3<&-

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: prints "<milliseconds> <peak kB>".
measure() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" timeout 30 "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(tail -n 1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm the caches (fonts, shared libraries) before counting.
measure "$tarvelo" >/dev/null
measure "$bare" >/dev/null

: >"$work/tarvelo"
: >"$work/bare"
for ((run = 1; run <= runs; run++)); do
  measure "$tarvelo" >>"$work/tarvelo"
  measure "$bare" >>"$work/bare"
done

t_time=$(cut -d' ' -f1 "$work/tarvelo" | median)
b_time=$(cut -d' ' -f1 "$work/bare" | median)
t_rss=$(cut -d' ' -f2 "$work/tarvelo" | median)
b_rss=$(cut -d' ' -f2 "$work/bare" | median)

echo "start-up to first paint, $runs runs each, medians ($(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)):"
awk -v tt="$t_time" -v bt="$b_time" -v tr="$t_rss" -v br="$b_rss" 'BEGIN {
  printf "  tarvelo %8.1f ms %8d kB\n", tt / 1000, tr
  printf "  bare    %8.1f ms %8d kB\n", bt / 1000, br
  printf "  time ratio   %.3f (target <= 1.15)\n", tt / bt
  printf "  memory ratio %.3f (target <= 1.10)\n", tr / br
  exit (tt / bt <= 1.15 && tr / br <= 1.10) ? 0 : 1
}' && within=1 || within=0
if [ "$within" = 1 ]; then
  echo "  within target"
else
  echo "  OVER target"
  if [ "${BENCH_STRICT:-0}" = 1 ]; then exit 1; fi
fi
