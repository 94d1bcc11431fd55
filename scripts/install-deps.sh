#!/usr/bin/env bash
# Installs the Debian packages Tarvelo needs, and nothing that is already there.
#   install-deps.sh           what building and running the program need (scripts/run.sh)
#   install-deps.sh package   that, and what packing the Debian package needs (scripts/package.sh)
#   install-deps.sh test      all of that, and the tools the tests and benchmarks use (scripts/test.sh)
set -euo pipefail

# Building and running.
run_packages=(
  # build
  g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev
  # build: the requests on the windows' own Wayland objects (Qt's platform header hands them out)
  libwayland-dev wayland-protocols qt6-base-private-dev
  # build: the X11 window manager's name, asked on Qt's own X connection
  libxcb1-dev
  # build: the sound goes to the desktop's sound server through PulseAudio's client library
  libpulse-dev
  # build: the man page in every language, from its English source and the PO files
  po4a
  # build: the desktop's icons are rendered from their SVG drawing
  librsvg2-bin
  # build: the translations (lupdate, lrelease, CMake's qt_add_translations); run: Qt's own
  # dialogs and buttons in the user's language
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # run: platform plugins and the fonts the windows ask for (or their substitutes)
  qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core fonts-comic-neue
)

# Packing the Debian package: CPack reads the dependencies off the libraries with dpkg-shlibdeps.
package_packages=(dpkg-dev file)

# The tests and benchmarks, one group a line.
test_packages=(
  # a comma-decimal locale
  locales
  # sanitizers and fuzzers
  clang libclang-rt-14-dev
  # a real X server to drive, and its screen read back
  xvfb xauth xdotool x11-utils imagemagick
  # saved PDFs rendered and read back
  poppler-utils
  # a stacking window manager, so that owned windows, stacking and focus are real; GNOME's, which
  # places and stacks the X11 windows of a GNOME session
  openbox mutter
  # mutter composites with OpenGL: under Xvfb that is Mesa's software renderer
  libgl1-mesa-dri
  # a Wayland compositor, Qt's Wayland platform and its GTK theme, whose file chooser would be GTK's
  weston qt6-wayland qt6-gtk-platformtheme
  # a tiling Wayland compositor that draws the windows' frames, and its screen read back; GNOME's
  # shell, which draws none; KWin, which draws them, with its default frame
  sway grim gnome-shell kwin-wayland kwin-style-breeze
  # the tests' own pointer device on those compositors' title bars, made from the protocols'
  # descriptions: wlroots' virtual pointer (shipped with the Rust crate's sources) and KWin's fake input
  librust-wayland-protocols-dev plasma-wayland-protocols
  # the accessibility bus a screen reader reads
  dbus dbus-x11 at-spi2-core python3-pyatspi
  # the sound test: a private sound server with a null sink (PulseAudio, and PipeWire's pulse
  # server), its recorder, the recording analysed, and sox for its spectrogram by hand
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber python3-numpy sox
  # the screen reader the speech test listens to (it runs it without a synthesizer)
  orca
  # the desktop fonts the windows must look the same under (GNOME's Cantarell); a font that draws
  # the Chinese translation (DejaVu draws the Arabic)
  fonts-cantarell fonts-wqy-microhei
  # GNOME's volume monitors, which warn through GIO where their daemons are not running: the
  # real-window tests judge the program's own output beside them
  gvfs-daemons udisks2
  # release: desktop entry, AppStream and man page checks of the package
  desktop-file-utils lintian appstream man-db
  # benchmarks: peak memory of a run
  time
  # benchmarks: XTest input, damage reports and shared-memory read-back, for timing from an input
  # event to the screen
  libx11-dev libxext-dev libxtst-dev libxdamage-dev
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: install-deps.sh [run|package|test]" >&2
    exit 2
    ;;
esac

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
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    --no-install-recommends "${missing[@]}"
fi

# The number tests run once more under a locale whose decimal separator is a comma.
if [ "${1:-run}" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  if [ -f /etc/locale.gen ]; then
    "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${as_root[@]}" locale-gen >/dev/null
fi
