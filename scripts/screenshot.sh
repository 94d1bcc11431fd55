#!/usr/bin/env bash
# Builds the screenshot program and runs it under Xvfb: the main window with two points placed and
# the grid shown, saved as docs/screenshot-main.png. The whole screen, taken with ImageMagick while
# the window is open, goes beside it into the build directory, to check the real window.
# Usage: screenshot.sh [light|dark|"high contrast"], the desktop's palette (light unless given).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TARVELO_BUILD_DIR:-$root/build}"
cd "$root"

if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target screenshot_main

window_png="$root/docs/screenshot-main.png"
screen_png="$build/screenshot-screen.png"
rm -f "$window_png" "$screen_png"

# Inside the X server, under openbox: start the program, wait for its own picture, take the screen
# (the main window with the result, accuracy and key-in windows over it), let it end.
palette="${1:-light}"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  trap "kill $manager 2>/dev/null" EXIT
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$1" "$2" 3000 "$4" &
  program=$!
  for _ in $(seq 1 100); do
    [ -s "$2" ] && break
    sleep 0.1
  done
  [ -s "$2" ] || { echo "no window picture" >&2; kill "$program"; exit 1; }
  sleep 0.5
  import -window root "$3"
  wait "$program"
' screenshot "$build/tests/ui/screenshot_main" "$window_png" "$screen_png" "$palette"

echo "window: $window_png"
echo "screen: $screen_png"
