#!/usr/bin/env bash
# Usage: test_package.sh <build dir>
# Packs the build tree with CPack into a temporary directory, unpacks the .deb into a temporary
# root, and checks that the program, its desktop entry and its icon are where a Debian desktop
# looks for them, and that the package depends on the Qt libraries it links.
set -euo pipefail

build="$(cd "${1:?usage: test_package.sh <build dir>}" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
debs=("$work"/out/tarvelo_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  cat "$work/cpack.log" >&2
  echo "FAIL: expected one tarvelo_*.deb, found: ${debs[*]}" >&2
  exit 1
fi
deb="${debs[0]}"
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "tarvelo" ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = "education" ] || fail "Section is '$(field Section)'"
[ "$(field Maintainer)" = "Tarvelo developers <tarvelo@example.org>" ] || fail "Maintainer is '$(field Maintainer)'"
depends="$(field Depends)"
echo "Depends: $depends"
# Read off the linked libraries by dpkg-shlibdeps, so the Qt libraries and the C++ runtime are named.
depended=" $(sed -E 's/ *\([^)]*\)//g; s/ *\| */ /g; s/,/ /g' <<<"$depends") "
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  [[ "$depended" == *" $library "* ]] || fail "Depends does not list $library"
done

dpkg-deb -x "$deb" "$work/root"
root="$work/root"

# Everything lives under /usr, nothing is left of the build tree.
outside="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./(usr(/.*)?)?$' || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"

program="$root/usr/bin/tarvelo"
if [ -x "$program" ] && file -b "$program" | grep -q '^ELF .* executable'; then
  if readelf -d "$program" | grep -Eq 'RPATH|RUNPATH'; then
    fail "the installed program still carries a run path: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
  fi
else
  fail "no executable program at /usr/bin/tarvelo"
fi

entry="$root/usr/share/applications/tarvelo.desktop"
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
  grep -qx 'Exec=tarvelo' "$entry" || fail "the entry does not start tarvelo"
  grep -qx 'Icon=tarvelo' "$entry" || fail "the entry does not name the tarvelo icon"
  grep -qx 'Type=Application' "$entry" || fail "the entry is not an application"
else
  fail "no desktop entry at /usr/share/applications/tarvelo.desktop"
fi

icon="$root/usr/share/icons/hicolor/32x32/apps/tarvelo.png"
if [ -f "$icon" ]; then
  size="$(identify -format '%w x %h' "$icon")"
  colours="$(identify -format '%k' "$icon")"
  [ "$size" = "32 x 32" ] || fail "the icon is $size, not 32 x 32"
  [ "$colours" -le 16 ] || fail "the icon has $colours colours, more than 16"
else
  fail "no icon at /usr/share/icons/hicolor/32x32/apps/tarvelo.png"
fi

if [ "$failures" -ne 0 ]; then
  echo "Package contents:" >&2
  dpkg-deb -c "$deb" >&2
  exit 1
fi
echo "release: the package installs the program, its desktop entry and its icon"
