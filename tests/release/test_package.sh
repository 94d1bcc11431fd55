#!/usr/bin/env bash
# Usage: test_package.sh <build dir> <version> <web address> <desktop id>
# Packs the build tree with CPack into a temporary directory and checks the .deb as Debian's tools
# and a desktop see it: lintian, the AppStream listing, the desktop entry, the icons, the man page,
# the program's hardening and libraries, and the installed program's command line and start
# without a display.
# Every error or warning of a tool fails the test.
set -euo pipefail

usage="usage: test_package.sh <build dir> <version> <web address> <desktop id>"
build="$(cd "${1:?$usage}" && pwd)"
version="${2:?$usage}"
address="${3:?$usage}"
id="${4:?$usage}"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# A tool's report: shown always, and a failure when it holds an error or a warning line.
tool_clean() {
  local what="$1" report="$2"
  [ -z "$report" ] || printf '%s:\n%s\n' "$what" "$report"
  if grep -Eq '^(E|W): |(error|warning)' <<<"$report"; then fail "$what reports errors or warnings"; fi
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

# --- The control fields: one version and one address, those of the build.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "tarvelo" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)', not $version-1"
[ "$(field Section)" = "education" ] || fail "Section is '$(field Section)'"
[ "$(field Homepage)" = "$address" ] || fail "Homepage is '$(field Homepage)', not $address"
[ "$(field Maintainer)" = "Tarvelo developers <tarvelo@example.org>" ] || fail "Maintainer is '$(field Maintainer)'"
depends="$(field Depends)"
echo "Depends: $depends"
# Read off the linked libraries by dpkg-shlibdeps, so the Qt libraries and the C++ runtime are named.
depended=" $(sed -E 's/ *\([^)]*\)//g; s/ *\| */ /g; s/,/ /g' <<<"$depends") "
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6printsupport6 libstdc++6 libc6 libpulse0; do
  [[ "$depended" == *" $library "* ]] || fail "Depends does not list $library"
done

recommends="$(field Recommends)"
for face in fonts-liberation2 fonts-comic-neue fonts-dejavu-core "fonts-wqy-microhei | fonts-noto-cjk"; do
  [[ ", $recommends, " == *", $face, "* ]] || fail "Recommends '$recommends' does not name $face"
done
# Qt's own dialogs and buttons in the user's language.
[[ "$depended" == *" qt6-translations-l10n "* ]] || fail "Depends does not list qt6-translations-l10n"
# Qt's private Wayland objects hold only for the Qt release the program was built against;
# dpkg-shlibdeps reads that off the private symbols the program takes.
qt_release="$(dpkg-query -W -f='${Version}' libqt6core6 | sed -E 's/[+~-].*//')"
[[ ", $depends, " == *", qt6-base-abi (= $qt_release),"* ]] ||
  fail "Depends '$depends' does not ask for Qt's ABI $qt_release"

# --- lintian, with every tag it has, overrides shown by their reasons in the package.
lintian_report="$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1 |
  grep -v 'running with root privileges' || true)"
tool_clean lintian "$lintian_report"
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian fails the package"

dpkg-deb -x "$deb" "$work/root"
root="$work/root"

# Everything lives under /usr, nothing is left of the build tree.
outside="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./(usr(/.*)?)?$' || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"

# --- The program: stripped, hardened, no run path, the one address compiled in.
program="$root/usr/bin/tarvelo"
if [ -x "$program" ] && file -b "$program" | grep -q '^ELF .*pie executable.*, stripped$'; then
  dynamic="$(readelf -d "$program")"
  ! grep -Eq 'RPATH|RUNPATH' <<<"$dynamic" || fail "the program carries a run path"
  grep -q 'BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
  readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "the program has no RELRO segment"
  symbols="$(nm -D "$program")"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
  grep -q '_chk@' <<<"$symbols" || fail "the program calls no fortified functions"
  ! readelf -SW "$program" | grep -Eq ' \.comment | \.note ' || fail "the program keeps .comment or .note"
  grep -qF "$address" "$program" || fail "the program does not hold the address $address"
else
  fail "no stripped PIE program at /usr/bin/tarvelo: $(file -b "$program" 2>&1)"
fi

# --- The program alone: no library of its own beside it.
libraries="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -E '^\./usr/lib/.+' || true)"
[ -z "$libraries" ] || fail "the package carries libraries: $libraries"
bash "$(dirname "${BASH_SOURCE[0]}")/check_libraries.sh" "$program" || fail "the program's libraries are not as linked"

# --- Every language the program speaks, with its word for the gradient, as a school textbook
# writes it, and the name of its man page's first section.
languages=(
  "de|Steigung|BEZEICHNUNG"
  "fr|coefficient directeur|NOM"
  "es|pendiente|NOMBRE"
  "pt_BR|coeficiente angular|NOME"
  "tr|eğim|İSİM"
  "ar|ميل|الاسم"
  "zh_CN|斜率|名称"
)
# Keys that every man page tells of, each heading its paragraph; every language writes them alike.
told_keys=(Alt+H Alt+T Alt+D)
tells_keys() {  # <language> <the page as man shows it>
  local key
  for key in "${told_keys[@]}"; do
    grep -qP "^ +\\Q$key\\E(\\s|$)" <<<"$2" || fail "the $1 man page does not tell of $key"
  done
}

# --- The desktop entry, named for the id.
entry="$root/usr/share/applications/$id.desktop"
if [ -f "$entry" ]; then
  tool_clean desktop-file-validate "$(desktop-file-validate "$entry" 2>&1 || echo "error: exit $?")"
  grep -qx 'Exec=tarvelo' "$entry" || fail "the entry does not start tarvelo"
  grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
  grep -qx "StartupWMClass=$id" "$entry" || fail "the entry does not name the window class $id"
  # The name stays; the kind of program, the comment and the search words are translated.
  for row in "${languages[@]}"; do
    IFS='|' read -r language gradient _ <<<"$row"
    grep -qx "Name\[$language\]=Tarvelo" "$entry" || fail "the entry's name in $language is not Tarvelo"
    for key in GenericName Comment Keywords; do
      english="$(sed -n "s/^$key=//p" "$entry")"
      translated="$(sed -n "s/^$key\[$language\]=//p" "$entry")"
      [ -n "$translated" ] && [ "$translated" != "$english" ] || fail "the entry has no $key in $language"
    done
    grep -q "^Comment\[$language\]=.*$gradient" "$entry" || fail "the entry's comment in $language does not say '$gradient'"
  done
else
  fail "no desktop entry at /usr/share/applications/$id.desktop"
fi

# --- The AppStream listing, alone and with the installed tree it refers to.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
  tool_clean "appstreamcli validate" \
    "$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1 || echo "error: exit $?")"
  tool_clean "appstreamcli validate-tree" \
    "$(appstreamcli validate-tree --no-net --pedantic --no-color "$root" 2>&1 || echo "error: exit $?")"
  for want in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "<url type=\"homepage\">$address</url>" "<release version=\"$version\"" "<binary>tarvelo</binary>" \
    '<content_rating type="oars-1.1"' '<screenshot type="default">'; do
    grep -qF "$want" "$metainfo" || fail "the metainfo lacks $want"
  done
  # Each language's summary, description (as many paragraphs and points as in English),
  # screenshot caption and keywords, and the language listed; the program's own translations named
  # for AppStream.
  grep -qF '<translation type="qt">tarvelo</translation>' "$metainfo" || fail "the metainfo names no Qt translations"
  for row in "${languages[@]}"; do
    IFS='|' read -r language gradient _ <<<"$row"
    report="$(python3 - "$metainfo" "$language" "$gradient" <<'CHECK'
import sys
import xml.etree.ElementTree as ElementTree
path, language, gradient = sys.argv[1:]
lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ElementTree.parse(path).getroot()
def texts(path, wanted):
    return ["".join(element.itertext()) for element in root.findall(path) if element.get(lang) == wanted]
summary = texts("summary", language)
if len(summary) != 1 or gradient not in summary[0]:
    print(f"the summary in {language} is {summary}")
for part in ("description/p", "description/ul/li", "screenshots/screenshot/caption"):
    if len(texts(part, language)) != len(texts(part, None)):
        print(f"{part}: {len(texts(part, language))} in {language}, {len(texts(part, None))} in English")
if not texts("keywords/keyword", language):
    print(f"no keywords in {language}")
if language not in [element.text for element in root.findall("languages/lang")]:
    print(f"{language} is not among the listed languages")
CHECK
)"
    [ -z "$report" ] || fail "the metainfo: $report"
  done
else
  fail "no AppStream metainfo at /usr/share/metainfo/$id.metainfo.xml"
fi

# --- The icons: every hicolor size, square, and the scalable drawing.
icons="$root/usr/share/icons/hicolor"
for size in 16 24 32 48 64 128 256; do
  icon="$icons/${size}x${size}/apps/$id.png"
  if [ -f "$icon" ]; then
    [ "$(identify -format '%w x %h' "$icon")" = "$size x $size" ] || fail "$icon is $(identify -format '%w x %h' "$icon")"
  else
    fail "no icon at ${size}x${size}"
  fi
done
grep -q '<svg' "$icons/scalable/apps/$id.svg" 2>/dev/null || fail "no scalable icon"

# --- The man page: compressed, without a groff warning, with this version and address.
manpage="$root/usr/share/man/man1/tarvelo.1.gz"
if gzip -t "$manpage" 2>/dev/null; then
  tool_clean "man --warnings" "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)"
  page="$(zcat "$manpage")"
  grep -qF "tarvelo $version" <<<"$page" || fail "the man page does not give version $version"
  grep -qF "$address" <<<"$page" || fail "the man page does not give the address $address"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS ENVIRONMENT; do
    grep -qx "\.SH $section" <<<"$page" || fail "the man page has no $section section"
  done
  tells_keys English "$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manpage" 2>/dev/null)"
else
  fail "no gzip man page at /usr/share/man/man1/tarvelo.1.gz"
fi
# Each translated page: in its language's folder, as clean, with the same sections as the English
# one and this version and address.
sections="$(zgrep -c '^\.SH ' "$manpage" 2>/dev/null || echo 0)"
for row in "${languages[@]}"; do
  IFS='|' read -r language gradient name <<<"$row"
  translated="$root/usr/share/man/$language/man1/tarvelo.1.gz"
  if ! gzip -t "$translated" 2>/dev/null; then
    fail "no gzip man page at /usr/share/man/$language/man1/tarvelo.1.gz"
    continue
  fi
  tool_clean "man --warnings ($language)" "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$translated" 2>&1 >/dev/null)"
  page="$(zcat "$translated")"
  shown="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$translated" 2>/dev/null)"
  grep -qx "\.SH $name" <<<"$page" || fail "the $language man page does not begin with the section $name"
  [ "$(grep -c '^\.SH ' <<<"$page")" -eq "$sections" ] || fail "the $language man page has not the English page's $sections sections"
  grep -qF "$gradient" <<<"$shown" || fail "the $language man page does not say '$gradient'"
  tells_keys "$language" "$shown"
  grep -qF "tarvelo $version" <<<"$page" && grep -qF "$address" <<<"$page" ||
    fail "the $language man page does not give version $version and the address $address"
  # Every line fits the 80 columns it was set for (a Chinese character takes two).
  widest="$(LC_ALL=C.UTF-8 wc -L <<<"$shown")"
  [ "$widest" -le 80 ] || fail "the $language man page runs $widest columns wide, past 80"
done

# --- The package's copyright and changelog.
doc="$root/usr/share/doc/tarvelo"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "no machine-readable copyright"
top="$(zcat "$doc/changelog.Debian.gz" 2>/dev/null | head -n 1)"
[[ "$top" == "tarvelo ($version-1) "* ]] || fail "the changelog starts '$top', not version $version-1"

# --- The installed program's command line, and its start without a display. A status of 1 and
# not 134 shows that no abort and no core dump happened; a core file would appear here.
cd "$work"
ulimit -c 0
run() { # <environment...> -- <arguments...>: sets out, err and status
  local environment=()
  while [ "$1" != "--" ]; do environment+=("$1"); shift; done
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" \
    timeout 20 "$program" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
  out="$(cat "$work/stdout")"
  err="$(cat "$work/stderr")"
}
lines() { [ -z "$1" ] && echo 0 || wc -l <<<"$1"; }

run -- --help
[ "$status" -eq 0 ] || fail "--help exits $status"
grep -q '^Usage: .*tarvelo \[options\]' <<<"$out" && grep -q -- '--version' <<<"$out" || fail "--help prints: $out"
grep -q '^  Ctrl+Shift+C  *Copy Picture' <<<"$out" && grep -q '^  Ctrl+P  *Print' <<<"$out" ||
  fail "--help names no picture keys: $out"
run -- --version
[ "$status" -eq 0 ] && [ "$out" = "tarvelo $version" ] || fail "--version exits $status and prints '$out'"
run -- --frobnicate
[ "$status" -eq 2 ] || fail "an unknown option exits $status, not 2"
[ -z "$out" ] && grep -q "Unknown option 'frobnicate'" <<<"$err" && grep -q '^Usage: ' <<<"$err" ||
  fail "an unknown option prints: $out / $err"
run -- -platform offscreen -style fusion -reverse --version
[ "$status" -eq 0 ] && [ "$out" = "tarvelo $version" ] || fail "Qt's options are not let through: $status $out $err"

run -- # no display at all
[ "$status" -eq 1 ] && [ -z "$out" ] && [ "$(lines "$err")" -eq 1 ] && grep -q 'DISPLAY' <<<"$err" ||
  fail "without a display: status $status, stdout '$out', stderr '$err'"
run DISPLAY=:98765 --
[ "$status" -eq 1 ] && [ -z "$out" ] && [ "$err" = 'tarvelo: cannot open display ":98765"' ] ||
  fail "with a display that does not open: status $status, stdout '$out', stderr '$err'"
! ls "$work"/core* >/dev/null 2>&1 || fail "a core file was written"

if [ "$failures" -ne 0 ]; then
  echo "Package contents:" >&2
  dpkg-deb -c "$deb" >&2
  exit 1
fi
echo "release: lintian, AppStream, the desktop entry, icons, man page, libraries and command line are clean"
