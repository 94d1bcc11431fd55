#!/usr/bin/env bash
# Usage: on-xvfb.sh <command> [argument...]
# Runs the command on the X11 platform against an Xvfb server of its own, on a display number
# that Xvfb picks itself, so that runs side by side never share a display.
set -euo pipefail
work="$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-xvfb.XXXXXX")"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
if ! read -r -t 30 display <"$work/display"; then
  cat "$work/xvfb.log" >&2
  echo "on-xvfb: Xvfb did not report a display within 30 s" >&2
  exit 1
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
