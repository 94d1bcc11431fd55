#!/usr/bin/env bash
# A short run of the screen-latency benchmark's programs under Xvfb: one cycle of every action on
# Tarvelo's main window and the bare program's, and one start of each. It checks that they still
# work together; the figures it prints mean nothing.
# Usage: smoke.sh <build directory>
set -euo pipefail
build="$1"
bench="$build/tests/bench"
# shellcheck source=xvfb-servers.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-servers.sh"
start_xvfb tarvelo
tarvelo_display=$display
start_xvfb bare
bare_display=$display
timeout 120 "$bench/tarvelo_screenlatency" interact 1 1 \
  "tarvelo,$tarvelo_display,$bench/tarvelo_mainwindow_shown" "bare,$bare_display,$bench/tarvelo_bare_main"
timeout 60 "$bench/tarvelo_screenlatency" startup 1 "$tarvelo_display" "$build/startup/tarvelo" \
  "$bench/tarvelo_bare"
