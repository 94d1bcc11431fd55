#!/usr/bin/env bash
# Usage: check_libraries.sh <program>
# The program links the Qt libraries it uses, Qt Svg and Qt PrintSupport among them, and loads no
# library of its own at run time, and needs nothing of the build tree. The one library it opens
# itself is PulseAudio's client library, by its system name at the first sound: linked, it and its
# codecs cost every start a millisecond (docs/performance.md).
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
! grep -q '^libpulse' <<<"$needs" || fail "the program links the sound library, which it opens at the first sound"
opened="$(strings -a "$program" | grep -E '^[A-Za-z0-9_.+-]+\.so(\.[0-9]+)*$' | sort -u | grep -vxF -f <(sort -u <<<"$needs") || true)"
if nm -D --undefined-only "$program" | grep -Eqw 'dlopen(@.*)?'; then
  [ "$opened" = "libpulse.so.0" ] || fail "the program opens libraries other than libpulse.so.0: $opened"
fi
[ "$failures" -eq 0 ] || exit 1
echo "libraries: Widgets, Svg and PrintSupport linked; only the sound library opened by the program itself"
