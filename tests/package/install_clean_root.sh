#!/usr/bin/env bash
# Installs Debian's plotutils (whose command is plot), then the package, on a clean Debian 12 root
# with apt-get, their dependencies from the mirror. Both must install and plot must stay
# plotutils' program; man finds our page under our command's name. Then it starts our command,
# as the desktop entry names it, with that root's files on an Xvfb display of our own (with
# openbox) until its window Form1 is mapped, whose X class must be the desktop entry's
# StartupWMClass, and Alt+1 with an empty field must show the error box captioned plot, the
# program's title; started as /usr/lib/plot/plot, its window has the same class.
#
# The cache folder keeps the minimal root that debootstrap made (base/) and the packages apt
# fetched (archives/); every run installs into a fresh copy of base/ (root/), so the install is
# always onto a clean system. Recommended packages are not installed: the package's own
# dependencies must be enough for the program to start.
# Needs root (debootstrap, chroot, mount); without it the test is skipped (exit status 77).
# Usage: install_clean_root.sh <package.deb> <cache folder>
set -euo pipefail

deb="$(realpath "$1")"
cache="$(realpath -m "$2")"
base="$cache/base"
root="$cache/root"
archives="$cache/archives"
log="$cache/log"
suite=bookworm

fail() {
  echo "FAIL: $*" >&2
  for f in "$log"/*.log; do [ -f "$f" ] && { echo "--- $f" >&2; tail -n 30 "$f" >&2; }; done
  exit 1
}

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing onto a clean root needs root (debootstrap, chroot, mount)"
  exit 77
fi
[ -f "$deb" ] || fail "no package at $deb"

# The Debian mirror this machine's apt uses for the suite, so the root comes from the same place.
mirror() {
  local uri
  uri="$(awk -v suite="$suite" '
    function stanza_end() { if (deb && found && uris != "") { print uris; deb = 0; exit } deb = 0; found = 0; uris = "" }
    FNR == 1 { stanza_end() }
    /^[[:space:]]*$/ { stanza_end() }
    /^Types:/ { deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/) }
    /^URIs:/ { uris = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) found = 1 }
    END { stanza_end() }
  ' /etc/apt/sources.list.d/*.sources 2>/dev/null)"
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri="$(awk -v suite="$suite" '
      $1 == "deb" { i = 2; if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ } if ($(i + 1) == suite) { print $i; exit } }
    ' /etc/apt/sources.list)"
  fi
  echo "${uri:-http://deb.debian.org/debian}"
}

# Unmounts whatever is mounted inside the folder, innermost first, then removes it without ever
# leaving its file system.
remove_root() {
  [ -e "$1" ] || return 0
  local mounts
  mounts="$(findmnt -rn -o TARGET | awk -v top="$1" 'index($0, top "/") == 1' | sort -r)"
  for m in $mounts; do umount "$m" || umount -l "$m"; done
  rm -rf --one-file-system "$1"
}

x_pid=""
wm_pid=""
plot_pid=""
cleanup() {
  [ -n "$plot_pid" ] && kill "$plot_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  remove_root "$root"
}
trap cleanup EXIT

mkdir -p "$cache" "$archives" "$log"
rm -f "$log"/*.log
started=$SECONDS

if [ ! -f "$base/.complete" ]; then
  remove_root "$base"
  url="$(mirror)"
  echo "debootstrap $suite from $url"
  debootstrap --variant=minbase "$suite" "$base" "$url" >"$log/debootstrap.log" 2>&1 ||
    fail "debootstrap of $suite from $url failed"
  touch "$base/.complete"
fi
echo "base root ready after $((SECONDS - started)) s"

remove_root "$root"
cp -a "$base" "$root"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
cp -a "$archives/." "$root/var/cache/apt/archives/"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update >"$log/apt-update.log" 2>&1 || fail "apt-get update in the clean root failed"
# Debian's plotutils first, whose command is plot, and man to look the pages up with.
in_root apt-get install -y --no-install-recommends plotutils man-db >"$log/apt-plotutils.log" 2>&1 ||
  fail "apt-get install of plotutils and man-db failed"
# The README's line, without the recommended packages.
in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" >"$log/apt-install.log" 2>&1 ||
  fail "apt-get install of the package beside plotutils failed"
cp -a "$root/var/cache/apt/archives/." "$archives/"
rm -f "$archives/lock"
echo "installed beside plotutils after $((SECONDS - started)) s"

in_root dpkg-query -W -f='${Status} ${Version}\n' plot | grep -q "^install ok installed $(dpkg-deb -f "$deb" Version)\$" ||
  fail "dpkg does not list the package as installed"
in_root dpkg-query -W -f='${Status}\n' plotutils | grep -q '^install ok installed$' ||
  fail "plotutils is no longer installed"
relations="$(dpkg-deb -f "$deb" Conflicts Breaks Replaces)"
[ -z "$relations" ] || fail "the package declares $relations"

# plot is still plotutils' command, with its manual page.
[ "$(in_root dpkg-query -S /usr/bin/plot)" = "plotutils: /usr/bin/plot" ] || fail "/usr/bin/plot is not plotutils' file"
version="$(in_root plot --version 2>&1)" || true
[[ "${version%%$'\n'*}" == *"GNU plotutils"* ]] || fail "plot --version is not plotutils': ${version%%$'\n'*}"
[ "$(in_root man -w plot)" = /usr/share/man/man1/plot.1.gz ] || fail "man -w plot finds $(in_root man -w plot 2>&1)"

# Our command is the one the desktop entry starts; man finds its page under its name.
command="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/io.github.plot.Plot.desktop")"
[ -n "$command" ] && [ -x "$root/usr/bin/$command" ] || fail "the desktop entry's command '$command' is not in /usr/bin"
[ "$(in_root man -w "$command")" = "/usr/share/man/man1/$command.1.gz" ] || fail "man -w $command finds $(in_root man -w "$command" 2>&1)"
page="$(in_root man -P cat "$command" 2>&1)" || fail "man $command failed: $page"
grep -q "^ *$command - plot points typed as X and Y on a chart\$" <<<"$page" || fail "man $command does not show its NAME line"

# The program in the root reaches our display through X's abstract socket, which a chroot does
# not hide. It is started by its command's name, as a user types it.
source "$(dirname "$0")/../support/own-display.sh"
start_own_display "$log"
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="$DISPLAY" "$command" >"$log/plot.log" 2>&1 &
plot_pid=$!

deadline=$((SECONDS + 60))
form=""
while [ -z "$form" ] && [ $SECONDS -lt $deadline ]; do
  kill -0 "$plot_pid" 2>/dev/null || { wait "$plot_pid" && status=0 || status=$?; fail "the installed program ended with exit status $status"; }
  form="$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)" || true
  [ -n "$form" ] || sleep 0.2
done
[ -n "$form" ] || fail "the window Form1 of the installed program was not mapped within 60 s"
xwininfo -id "$form" | grep -q 'Map State: IsViewable' || fail "Form1 is not viewable"
echo "Form1 mapped after $((SECONDS - started)) s"

# Its icon, every size of MAINICON, as Qt's ico reader decodes it: the image plugin comes with
# libqt6gui6, which the package depends on, and nothing is said about the icon.
icons="$(xprop -len 100000000 -id "$form" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
[ "$icons" = "Icon (16 x 16) Icon (20 x 20) Icon (24 x 24) Icon (32 x 32) Icon (40 x 40) Icon (48 x 48) Icon (64 x 64) Icon (256 x 256) " ] ||
  fail "the window's icon has the sizes '$icons'"
! grep -q MAINICON "$log/plot.log" || fail "the installed program says: $(grep MAINICON "$log/plot.log")"

# chroot and env exec, so the process is the program's: named after the command, running the
# file plot the command links to.
[ "$(cat "/proc/$plot_pid/comm")" = "$command" ] || fail "the process is named $(cat "/proc/$plot_pid/comm"), not $command"
exe="$(readlink "/proc/$plot_pid/exe")"
[ "$exe" = "$(readlink -f "$root/usr/bin/$command")" ] && [ "$(basename "$exe")" = plot ] ||
  fail "the process runs $exe"

# The window belongs to the desktop entry: its X class is the entry's StartupWMClass.
entry="$root/usr/share/applications/io.github.plot.Plot.desktop"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
window_class() { xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'; }
[ -n "$wm_class" ] && [ "$(window_class "$form")" = "$wm_class" ] ||
  fail "the window's class is '$(window_class "$form")', the desktop entry's StartupWMClass '$wm_class'"

# Alt+1 with the empty X field: the error box is captioned with the title, plot.
xdotool windowactivate --sync "$form"
sleep 0.5
xdotool key alt+1
box=""
deadline=$((SECONDS + 10))
while [ -z "$box" ] && [ $SECONDS -lt $deadline ]; do
  box="$(xdotool search --onlyvisible --name '^plot$' 2>/dev/null | head -n 1)" || true
  [ -n "$box" ] || sleep 0.2
done
[ -n "$box" ] || fail "no error box captioned plot after Alt+1 with an empty X"
xdotool windowactivate --sync "$box" key Return
xdotool windowactivate --sync "$form" key alt+F4
for _ in $(seq 100); do kill -0 "$plot_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$plot_pid" 2>/dev/null && fail "the program did not end when its window closed"
status=0
wait "$plot_pid" || status=$?
plot_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit status $status"
echo "error box captioned plot; the program ended with exit status 0"

# Started as its file, the window has the same class.
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="$DISPLAY" /usr/lib/plot/plot >"$log/plot-file.log" 2>&1 &
plot_pid=$!
form=""
deadline=$((SECONDS + 60))
while [ -z "$form" ] && [ $SECONDS -lt $deadline ]; do
  kill -0 "$plot_pid" 2>/dev/null || fail "/usr/lib/plot/plot ended before its window showed"
  form="$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)" || true
  [ -n "$form" ] || sleep 0.2
done
[ -n "$form" ] || fail "the window Form1 of /usr/lib/plot/plot was not mapped within 60 s"
[ "$(window_class "$form")" = "$wm_class" ] ||
  fail "/usr/lib/plot/plot: the window's class is '$(window_class "$form")', the desktop entry's StartupWMClass '$wm_class'"
echo "the window's class is $wm_class, started as $command and as /usr/lib/plot/plot"
