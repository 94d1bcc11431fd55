#!/usr/bin/env bash
# Usage: check_libraries.sh <program> <printing module>
# The program links Qt Widgets but neither Qt Svg nor Qt PrintSupport; the printing module links
# both and exports its entry, so that a start maps the two libraries only once it loads the module.
set -euo pipefail
usage="usage: check_libraries.sh <program> <printing module>"
program="${1:?$usage}"
module="${2:?$usage}"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
needed() { readelf -dW "$1" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p'; }

program_needs="$(needed "$program")"
module_needs="$(needed "$module")"
echo "the program needs: $(tr '\n' ' ' <<<"$program_needs")"
echo "the module needs: $(tr '\n' ' ' <<<"$module_needs")"
grep -q '^libQt6Widgets\.so' <<<"$program_needs" || fail "the program does not need libQt6Widgets"
for library in libQt6Svg libQt6PrintSupport; do
  ! grep -q "^$library\\.so" <<<"$program_needs" || fail "the program needs $library"
  grep -q "^$library\\.so" <<<"$module_needs" || fail "the module does not need $library"
done
nm -D --defined-only "$module" | grep -qw 'tarvelo_printing_module' ||
  fail "the module does not export tarvelo_printing_module"
[ "$failures" -eq 0 ] || exit 1
echo "libraries: Svg and PrintSupport are the printing module's alone"
