#!/usr/bin/env bash
# plot.exe started the ways Windows starts it, under Wine in an X server of its own with openbox:
#   wine start /max and /min give the window maximized, and minimized (not shown), and the
#   window started minimized takes Enter on its focused button once restored; a plain start the
#   designed place; copies named PLOT.EXE and plot.demo.exe caption their error boxes "Plot"
#   and "plot"; each run ends with exit code 0 when its window is closed.
# Usage: run_startup.sh <plot.exe> <wine-run.sh> <work folder>. Exit code 77 without the tools.
set -euo pipefail
plot="$1"
wine_run="$2"
out="$3"
mkdir -p "$out"
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

fail() { echo "FAIL: $*" >&2; exit 1; }
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
}
trap cleanup EXIT

# A display of our own, with its window manager.
source "$(dirname "$0")/../support/own-display.sh"
start_own_display "$out"

form_window() { # seconds: the window Form1, mapped or not
  local deadline=$((SECONDS + $1)) id
  while :; do
    id=$(xdotool search --name '^Form1$' 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Starts the program (start's options first), waits for its window, runs the check on it, closes
# it and expects exit code 0.
run() { # name, check, start options...
  local name="$1" check="$2" id status=0
  shift 2
  "$wine_run" start /wait "$@" >"$out/$name.log" 2>&1 &
  local pid=$!
  id=$(form_window 20) || fail "$name: the window Form1 did not appear"
  sleep 1 # the window manager applies the state after mapping
  "$check" "$id" || fail "$name: $(xprop -id "$id" _NET_WM_STATE WM_STATE 2>&1 | tr '\n' ' ')"
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  xdotool key alt+F4
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$name: the program did not end when its window closed"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$name: exit code $status"
  echo "ok: $name"
}

state_of() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
maximized() { state_of "$1" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ && state_of "$1" | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
minimized() { state_of "$1" | grep -q _NET_WM_STATE_HIDDEN; }
normal() { ! maximized "$1" && ! minimized "$1"; }

# An error box captioned $caption shows, and closes when answered with Enter.
box_answered() {
  local box
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) || true
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || return 1
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
    sleep 0.5
    xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || return 0
  done
  return 1
}

run maximized maximized /max /unix "$plot"
run minimized minimized /min /unix "$plot"
run normal normal /unix "$plot"

# Started minimized and restored, the window takes keys at once: Enter presses Button1, which
# has the focus, and the empty fields give the error box.
restored_takes_enter() {
  local id="$1"
  minimized "$id" || return 1
  xdotool windowactivate --sync "$id" || return 1
  sleep 0.5
  xdotool key Return
  caption=plot box_answered
}
run minimized-restored restored_takes_enter /min /unix "$plot"

# The title rule on copies of the executable: an empty X gives an error box captioned with it.
captioned() { # expected caption: the box of Alt+2 on the window
  xdotool windowactivate --sync "$1" key alt+2
  box_answered
}
for copy in PLOT.EXE:Plot plot.demo.exe:plot; do
  file="${copy%%:*}"
  caption="${copy#*:}"
  cp "$plot" "$out/$file"
  run "title-$file" captioned /unix "$out/$file"
done
echo PASS
