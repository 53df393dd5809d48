#!/usr/bin/env bash
# One check of the Debian package, named by the first argument:
#   contents   `dpkg-deb -c` lists exactly the entries (mode, owner, path) of the expected list
#   lintian    lintian reports no error and no warning (it shows the informational tags)
#   desktop    desktop-file-validate finds nothing to say; the entry is named after the AppStream
#              id and names the packaged program and icon
#   metainfo   appstreamcli validate --no-net finds nothing to say; the id, the launchable and the
#              release version agree with the package
#   icon       the scalable icon, rendered at 32x32, is the 32x32 icon up to anti-aliasing, and
#              renders at 256x256
#   metadata   the control's maintainer, the copyright file and the AppStream metadata carry the
#              project's metadata (PLOT_CONTACT, PLOT_AUTHORS, PLOT_COPYRIGHT_YEARS, PLOT_LICENSE
#              in the environment, from the build's project)
#   install    `cmake --install` of the package's build tree, with the package's prefix /usr, puts
#              the same paths with the same modes and links as the package
# Usage: check_package.sh <check> <package.deb> <expected contents list> <the package's build tree>
set -euo pipefail

check="$1"
deb="$2"
expected="$3"
tree="${4:-}"
app_id=io.github.plot.Plot

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$deb" ] || fail "no package at $deb"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
root="$work/root"
version="$(dpkg-deb -f "$deb" Version)"

case "$check" in
contents)
  # Sizes and times change with every build; what is meant is the set of paths with their modes,
  # and where each symbolic link points.
  dpkg-deb -c "$deb" | awk '{ line = $1 " " $2; for (i = 6; i <= NF; i++) line = line " " $i; print line }' >"$work/contents"
  diff -u "$expected" "$work/contents" || fail "the package's contents differ from $expected (- expected, + packaged)"
  ;;
lintian)
  # Its exit status tells whether it ran; the tags are judged here.
  lintian --fail-on none --display-info "$deb" >"$work/lintian" 2>&1 || { cat "$work/lintian"; fail "lintian did not run"; }
  cat "$work/lintian"
  ! grep -E '^[EW]: ' "$work/lintian" >/dev/null || fail "lintian reports errors or warnings"
  ;;
desktop)
  entries=("$root"/usr/share/applications/*.desktop)
  [ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not exactly one desktop entry: ${entries[*]}"
  entry="${entries[0]}"
  [ "$(basename "$entry")" = "$app_id.desktop" ] || fail "the desktop entry $(basename "$entry") is not named $app_id.desktop"
  report="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate failed: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
  key() { sed -n "s/^$1=//p" "$entry"; }
  [ -x "$root/usr/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not a packaged program"
  icon="$(key Icon)"
  for f in "32x32/apps/$icon.png" "scalable/apps/$icon.svg"; do
    [ -f "$root/usr/share/icons/hicolor/$f" ] || fail "Icon=$icon has no packaged hicolor/$f"
  done
  ;;
metadata)
  maintainer="$(dpkg-deb -f "$deb" Maintainer)"
  [ "$maintainer" = "$PLOT_CONTACT" ] || fail "the maintainer is \"$maintainer\", not \"$PLOT_CONTACT\""
  copyright="$root/usr/share/doc/plot/copyright"
  grep -qxF "Copyright: $PLOT_COPYRIGHT_YEARS $PLOT_AUTHORS" "$copyright" || fail "the copyright file names another holder"
  [ "$(grep -c -xF "License: $PLOT_LICENSE" "$copyright")" -eq 2 ] || fail "the copyright file names another licence"
  info="$root/usr/share/metainfo/$app_id.metainfo.xml"
  grep -qF "<project_license>$PLOT_LICENSE</project_license>" "$info" || fail "the metadata names another licence"
  grep -qF "<developer_name>$PLOT_AUTHORS</developer_name>" "$info" || fail "the metadata names another developer"
  ;;
metainfo)
  info="$root/usr/share/metainfo/$app_id.metainfo.xml"
  [ -f "$info" ] || fail "no $app_id.metainfo.xml in the package"
  report="$(appstreamcli validate --no-net --no-color "$info" 2>&1)" || fail "appstreamcli validate failed: $report"
  ! grep -E '^[EWI]: ' <<<"$report" || fail "appstreamcli validate has something to say"
  grep -q "<id>$app_id</id>" "$info" || fail "the metadata's id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$info" || fail "the launchable is not $app_id.desktop"
  [ -f "$root/usr/share/applications/$app_id.desktop" ] || fail "the launchable $app_id.desktop is not packaged"
  releases="$(grep -o '<release version="[^"]*"' "$info" | head -n 1)"
  [ "$releases" = "<release version=\"$version\"" ] || fail "the newest release is $releases, the package is $version"
  ;;
icon)
  png="$root/usr/share/icons/hicolor/32x32/apps/$app_id.png"
  svg="$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  [ "$(identify -format '%wx%h' "$png")" = 32x32 ] || fail "the 32x32 icon is $(identify -format '%wx%h' "$png")"
  rsvg-convert -w 32 -h 32 -b white "$svg" -o "$work/32.png"
  # Only pixels on slanted lines may differ beyond the fuzz: the vector line is anti-aliased where
  # the bitmap has whole pixels.
  differing="$(compare -metric AE -fuzz 30% "$work/32.png" "$png" "$work/diff.png" 2>&1 || true)"
  [[ "$differing" =~ ^[0-9]+$ ]] || fail "compare: $differing"
  [ "$differing" -le 8 ] || fail "the scalable icon at 32x32 differs from the 32x32 icon in $differing pixels"
  rsvg-convert -w 256 -h 256 "$svg" -o "$work/256.png"
  [ "$(identify -format '%wx%h' "$work/256.png")" = 256x256 ] || fail "the scalable icon does not render at 256x256"
  ;;
install)
  [ -f "$tree/cmake_install.cmake" ] || fail "no build tree at $tree"
  umask 022 # the folders cmake makes get the modes the package gives them
  DESTDIR="$work/installed" cmake --install "$tree" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install $tree failed"; }
  layout() { (cd "$1" && find . -mindepth 1 -printf '%M %p %l\n' | sort); }
  diff -u <(layout "$root") <(layout "$work/installed") || fail "cmake --install differs from the package (- packaged, + installed)"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "ok: $check"
