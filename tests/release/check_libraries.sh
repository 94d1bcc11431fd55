#!/usr/bin/env bash
# Usage: check_libraries.sh <program>
# The program links the Qt libraries it uses, Qt Svg and Qt PrintSupport among them, and loads no
# library of its own at run time: it calls no dlopen, and needs nothing of the build tree.
set -euo pipefail
program="${1:?usage: check_libraries.sh <program>}"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
needs="$(readelf -dW "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')"
echo "the program needs: $(tr '\n' ' ' <<<"$needs")"
for library in libQt6Widgets libQt6Svg libQt6PrintSupport; do
  grep -q "^$library\\.so" <<<"$needs" || fail "the program does not need $library"
done
! grep -q 'tarvelo' <<<"$needs" || fail "the program needs a library of its own"
! nm -D --undefined-only "$program" | grep -Eqw 'dlopen(@.*)?' || fail "the program calls dlopen"
[ "$failures" -eq 0 ] || exit 1
echo "libraries: Widgets, Svg and PrintSupport linked; nothing loaded by the program itself"
