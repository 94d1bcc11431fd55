#!/usr/bin/env bash
# A short run of the screen-latency benchmark's programs under Xvfb: one cycle of every action on
# Tarvelo's main window and the bare program's, and one start of each. It checks that they still
# work together; the figures it prints mean nothing.
# Usage: smoke.sh <build directory>
set -euo pipefail
build="$1"
bench="$build/tests/bench"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
displays=()
for server in 1 2; do
  mkfifo "$work/fifo-$server"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/fifo-$server" >/dev/null 2>&1 &
  pids+=($!)
  read -r -t 10 display <"$work/fifo-$server"
  displays+=(":$display")
done
timeout 120 "$bench/tarvelo_screenlatency" interact 1 1 \
  "tarvelo,${displays[0]},$bench/tarvelo_mainwindow_shown" "bare,${displays[1]},$bench/tarvelo_bare_main"
timeout 60 "$bench/tarvelo_screenlatency" startup 1 "${displays[0]}" "$build/startup/tarvelo" \
  "$bench/tarvelo_bare"
