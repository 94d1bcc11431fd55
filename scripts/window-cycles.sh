#!/usr/bin/env bash
# The long form of the window cycles: each secondary window closed and reopened 100,000 times in a
# release build, offscreen and on a private Xvfb server; the heap after the first 100 cycles and at
# the end, and a failure when it grew by more than 1 MB.
# Usage: scripts/window-cycles.sh [cycles] [bound in kB]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cycles="${1:-100000}"
bound="${2:-1024}"
build=build-bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tarvelo_window_cycles >/dev/null
program="$build/tests/soak/tarvelo_window_cycles"

echo "== offscreen"
QT_QPA_PLATFORM=offscreen /usr/bin/time -f "wall %e s, peak RSS %M kB" "$program" "$cycles" "$bound"
echo "== X11 (Xvfb)"
/usr/bin/time -f "wall %e s, peak RSS %M kB" bash tests/soak/on-xvfb.sh "$program" "$cycles" "$bound"
