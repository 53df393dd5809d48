# Sourced by the end-to-end scripts that drive the real program on an X display of their own.
# The caller sets out (the folder for the logs and screenshots) and plot_pid once the program
# runs; this file sets the cleanup that ends the program, the window manager and the X server
# when the script exits.
#
# Every wait here waits for a state (a window shown or gone, the window manager ready, the
# keyboard focus), up to a deadline, and the script fails with what it saw when the state does
# not come: a fixed sleep is too short on a busy machine and a waste on an idle one.

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$out/failure.png" 2>/dev/null || true
    echo "display $DISPLAY; windows:" >&2
    for id in $(xdotool search --name . 2>/dev/null); do
      echo "  $id $(xdotool getwindowname "$id" 2>/dev/null) $(xwininfo -id "$id" 2>/dev/null | grep -E "Map State|geometry")" >&2
    done
  fi
  echo "program output:" >&2
  cat "$out/plot.log" >&2 || true
  exit 1
}

cleanup() {
  [ -n "${plot_pid:-}" ] && kill "$plot_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Starts Xvfb on a free display number (Xvfb picks it and writes it to the pipe) and openbox on
# it, exports DISPLAY and PLOT_WINE_DISPLAY (the display Wine's programs get) and sets x_pid and
# wm_pid for the cleanup; exits with 77 (skipped) when Xvfb does not start. Returns once the
# window manager manages windows: it has listed on the root window the hints it supports, the
# activation of a window among them (xdotool's windowactivate asks for it); a window mapped
# before that stays unframed and unfocused.
# Xvfb runs with -noreset: by default it starts afresh whenever its last client leaves, and the
# first look at the root window here, over before the window manager had connected, now and
# again lost the window manager's connection ("Failed to open the display") on a busy machine.
start_display() {
  local fd line number deadline
  exec {fd}< <(Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 -nolisten tcp 2>"$out/xvfb.log" & echo "pid $!")
  read -r -u "$fd" line && x_pid="${line#pid }"
  read -r -t 20 -u "$fd" number || { echo "SKIP: Xvfb did not start" >&2; exit 77; }
  export DISPLAY=":$number" PLOT_WINE_DISPLAY=":$number"
  openbox >"$out/openbox.log" 2>&1 &
  wm_pid=$!
  deadline=$((SECONDS + 20))
  until [[ "$(xprop -root _NET_SUPPORTED 2>/dev/null)" == *_NET_ACTIVE_WINDOW* ]]; do
    kill -0 "$wm_pid" 2>/dev/null || {
      cat "$out/openbox.log" >&2 || true
      fail "the window manager ended before it managed windows"
    }
    [ $SECONDS -lt $deadline ] || fail "the window manager did not announce itself"
    sleep 0.1
  done
}

window_named() { # name, seconds: the first shown window with exactly that name, waiting for it (0: looks once)
  local deadline=$((SECONDS + $2)) id
  while :; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

window_gone() { # window id, seconds: waits until the window is no longer shown
  local deadline=$((SECONDS + $2))
  while xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

focused() { # window id, seconds: activates the window and waits until it has the keyboard focus
  local deadline=$((SECONDS + $2))
  xdotool windowactivate --sync "$1" || return 1
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}
