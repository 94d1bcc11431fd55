#!/usr/bin/env bash
# Runs every benchmark in a release build and prints the figures and ratios.
#
# What a user feels, under Xvfb, each program on an X server of its own: from an XTest event until
# the framebuffer shows its result, for a pointer move (the boxes), a press (the marker), Draw,
# Show Grid and Reset, against a bare Qt program with the same window, controls and drawing, and
# against the main window of an earlier build (BENCH_BASE, default 3574ad5), built here from a
# copy of that tree; interleaved cycle by cycle, medians of the round ratios with their 95 %
# confidence intervals, every program, X server and listener idle before each timed step. Then
# the start to the first complete picture of the start-up window and the peak memory by then,
# against the bare program, which links the same Qt libraries and shows the same faces. Then the
# dispatch-only figures: ParseNumber, the drawing flows on the surface, one pointer move's
# dispatch (offscreen, no screen). Between them, the input-to-screen run again with a screen
# reader listening: a private accessibility bus and a listener that reads each event's object,
# Tarvelo against the bare program and a second copy of the bare program, whose ratio to the
# first shows the noise (BENCH_LISTENER_TARVELO: another main-window program to time there, such
# as an earlier build's; BENCH_LISTENER_ONLY=1: stop after it).
#
# Usage: scripts/bench.sh [rounds] [cycles a round] [start-up rounds]      (default 30 6 21)
# Fewer than about 30 rounds leave a ratio's confidence interval too wide to tell 1.10 from 1.20.
# The X servers, the programs and the driver share BENCH_CPUS (taskset; default: the last CPU),
# so that a run does not hang on wake-ups across a busy machine's CPUs.
# BENCH_QUICK=1: one short round of each, to see that the programs work; no figures to keep.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${BENCH_BUILD_DIR:-build-bench}"
base="${BENCH_BASE:-3574ad5}"
jobs="${BENCH_JOBS:-6}"
rounds="${1:-30}"
cycles="${2:-6}"
start_rounds="${3:-21}"
if [ "${BENCH_QUICK:-0}" = 1 ]; then rounds=1 cycles=1 start_rounds=1; fi
cpus="${BENCH_CPUS:-$(($(nproc) - 1))}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$jobs" --target tarvelo tarvelo_mainwindow_shown tarvelo_bare \
  tarvelo_bare_main tarvelo_screenlatency bench_numbers bench_drawing \
  bench_pointermove >/dev/null

# The earlier build: its own tree, with today's benchmark programs beside it.
base_build="$build/base-$base"
if [ "${BENCH_LISTENER_ONLY:-0}" != 1 ] && [ ! -x "$base_build/build/tests/bench/tarvelo_mainwindow_shown" ]; then
  rm -rf "$base_build"
  mkdir -p "$base_build/src"
  git archive "$base" | tar -x -C "$base_build/src"
  rm -rf "$base_build/src/tests/bench"
  cp -r tests/bench "$base_build/src/tests/bench"
  cmake -S "$base_build/src" -B "$base_build/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$base_build/build" --parallel "$jobs" --target tarvelo_mainwindow_shown >/dev/null
fi

bench="$build/tests/bench"
xvfb_launcher=(taskset -c "$cpus")
# shellcheck source=../tests/bench/xvfb-servers.sh
source tests/bench/xvfb-servers.sh
start_xvfb 1
tarvelo_display=$display
start_xvfb 2
bare_display=$display
start_xvfb 3
base_display=$display

echo "machine: $(nproc) CPUs ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)); the runs on CPU $cpus"
if [ "${BENCH_LISTENER_ONLY:-0}" != 1 ]; then
  export BENCH_QUIET_PIDS="${xvfb_pids[*]}"
  echo "== Input to screen under Xvfb: Tarvelo's main window, the bare program's, and $base's"
  taskset -c "$cpus" "$bench/tarvelo_screenlatency" interact "$rounds" "$cycles" \
    "tarvelo,$tarvelo_display,$bench/tarvelo_mainwindow_shown" "bare,$bare_display,$bench/tarvelo_bare_main" \
    "$base,$base_display,$base_build/build/tests/bench/tarvelo_mainwindow_shown"
  echo "   goals: every action at most 1.0 times the bare program's; Show Grid at most 0.6 times $base's"
fi

echo "== The same with a screen reader listening: one accessibility bus, a listener that reads each"
echo "   event's object (tests/bench/listener.py); Tarvelo's main window against the bare program's"
listener_tarvelo="${BENCH_LISTENER_TARVELO:-$bench/tarvelo_mainwindow_shown}"
# shellcheck source=../tests/bench/screen-reader-bus.sh
source tests/bench/screen-reader-bus.sh
start_screen_reader_bus
start_xvfb 4
listened_tarvelo_display=$display
start_xvfb 5
listened_bare_display=$display
start_xvfb 6
listened_control_display=$display
export BENCH_QUIET_PIDS="${xvfb_pids[*]}"
taskset -c "$cpus" "$bench/tarvelo_screenlatency" interact --control "$rounds" "$cycles" \
  "tarvelo,$listened_tarvelo_display,$listener_tarvelo" \
  "bare,$listened_bare_display,$bench/tarvelo_bare_main" \
  "bare again,$listened_control_display,$bench/tarvelo_bare_main"
stop_screen_reader_bus
echo "   goals: every action at most 1.15 times the bare program's with the same listener"
unset BENCH_QUIET_PIDS
if [ "${BENCH_LISTENER_ONLY:-0}" = 1 ]; then exit 0; fi

echo "== Start to the first picture of the start-up window under Xvfb, and peak memory"
taskset -c "$cpus" "$bench/tarvelo_screenlatency" startup "$start_rounds" "$tarvelo_display" \
  "$build/startup/tarvelo" "$bench/tarvelo_bare"
echo "   goals: time and memory at most 1.05 times the bare program's"

echo "== The same in each language, against the bare program loading the same translators"
for language in de fr es pt_BR tr ar zh_CN; do
  echo "-- $language"
  LANGUAGE=$language TARVELO_BARE_TRANSLATIONS="$build/startup" taskset -c "$cpus" \
    "$bench/tarvelo_screenlatency" startup "$start_rounds" "$tarvelo_display" \
    "$build/startup/tarvelo" "$bench/tarvelo_bare"
done
echo "   goal: time at most 1.10 times the bare program's in every language"

# QBENCHMARK's lines name the case and give the time per iteration on the line after.
summarise() { grep -E '^(RESULT|QINFO|FAIL)|per iteration' | sed -E 's/^(RESULT|QINFO) *: *//; s/^ +/    /'; }
quick=()
if [ "${BENCH_QUICK:-0}" = 1 ]; then quick=(-iterations 1); fi

echo "== Dispatch only (offscreen, no screen): one pointer move's event handling"
QT_QPA_PLATFORM=offscreen "$build/tests/ui/bench_pointermove" wholePathAgainstBaseline 2>/dev/null | summarise

echo "== Dispatch only: the drawing flows on Form1's surface, two points, a line and the grid"
QT_QPA_PLATFORM=offscreen "$build/tests/ui/bench_drawing" microseconds 2>/dev/null | summarise

echo "== ParseNumber on texts of 1, 2 and 4 MB"
"$build/tests/model/bench_numbers" "${quick[@]}" | summarise
