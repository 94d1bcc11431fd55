#!/usr/bin/env bash
# Runs every benchmark in a release build and prints the figures and ratios:
# ParseNumber on megabyte texts (cost per byte), the drawing flows on the main window's surface
# (microseconds), and the start-up against a bare Qt program (scripts/bench-startup.sh).
# Usage: scripts/bench.sh [start-up runs]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build=build-bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_numbers bench_drawing >/dev/null

echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
# QBENCHMARK's lines name the case and give the time per iteration on the line after.
summarise() { grep -E '^(RESULT|QINFO|FAIL)|per iteration' | sed -E 's/^(RESULT|QINFO) *: *//; s/^ +/    /'; }

echo "== ParseNumber on texts of 1, 2 and 4 MB"
"$build/tests/model/bench_numbers" | summarise

echo "== Drawing flows on Form1's surface (offscreen), two points, a line and the grid"
QT_QPA_PLATFORM=offscreen "$build/tests/ui/bench_drawing" 2>/dev/null | summarise

echo "== Start-up to first paint under Xvfb"
BENCH_BUILD_DIR="$build" bash scripts/bench-startup.sh "${1:-15}"
