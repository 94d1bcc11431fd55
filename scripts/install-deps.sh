#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tarvelo need.
# Does nothing when all of them are already there.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev
  # run: platform plugins and the fonts the windows ask for (or their substitutes)
  qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core fonts-comic-neue
  # tests: a comma-decimal locale, sanitizers and fuzzers, a real X server to drive
  locales clang libclang-rt-14-dev xvfb xauth xdotool x11-utils imagemagick
  # tests: saved PDFs rendered and read back
  poppler-utils
  # tests: a stacking window manager, so that owned windows, stacking and focus are real
  openbox
  # tests: the accessibility bus a screen reader reads
  dbus dbus-x11 at-spi2-core python3-pyatspi
  # build: the desktop's icons are rendered from their SVG drawing
  librsvg2-bin
  # release: package, desktop entry, AppStream and man page checks
  dpkg-dev file desktop-file-utils lintian appstream man-db
  # benchmarks: peak memory of a run; XTest input, damage reports and shared-memory read-back for
  # timing from an input event to the screen
  time libx11-dev libxext-dev libxtst-dev libxdamage-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number tests run once more under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  if [ -f /etc/locale.gen ]; then
    "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${as_root[@]}" locale-gen >/dev/null
fi
