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

source "$(dirname "${BASH_SOURCE[0]}")/../support/own-display.sh"

# Starts the display of the script's own (start_own_display), its logs in the output folder.
start_display() { start_own_display "$out"; }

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
