#!/usr/bin/env bash
# Renders the desktop's icon, data/tarvelo.svg, into the hicolor sizes an application grid, a
# menu and a task switcher ask for: <out dir>/<N>x<N>/apps/<name>.png, and the SVG itself as
# <out dir>/scalable/apps/<name>.svg. The windows' own 32 x 32 icon is made by make-icon.py.
# Usage: make-desktop-icons.sh <svg> <out dir> <name>
set -euo pipefail
svg="${1:?usage: make-desktop-icons.sh <svg> <out dir> <name>}"
out="${2:?usage: make-desktop-icons.sh <svg> <out dir> <name>}"
name="${3:?usage: make-desktop-icons.sh <svg> <out dir> <name>}"

for size in 16 24 32 48 64 128 256; do
  mkdir -p "$out/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$out/${size}x${size}/apps/$name.png" "$svg"
done
mkdir -p "$out/scalable/apps"
cp "$svg" "$out/scalable/apps/$name.svg"
