# Sourced by the test scripts that need an X display of their own.
#
# Xvfb runs with -noreset: by default it starts afresh whenever its last client leaves, and a
# first look at the root window that was over before the window manager had connected now and
# again lost the window manager's connection ("Failed to open the display") on a busy machine.

# wait_for_window_manager PID LOG: returns once the window manager of that process manages
# windows on DISPLAY: it has listed on the root window the hints it supports, the activation of
# a window among them (xdotool's windowactivate asks for it; a window mapped before that stays
# unframed and unfocused). Exits with 1, showing its log, when it ends first or does not announce
# itself within 20 seconds.
wait_for_window_manager() {
  local deadline=$((SECONDS + 20))
  # The whole answer is read before it is looked in.
  until [[ "$(xprop -root _NET_SUPPORTED 2>/dev/null)" == *_NET_ACTIVE_WINDOW* ]]; do
    if ! kill -0 "$1" 2>/dev/null; then
      echo "FAIL: the window manager ended before it managed windows:" >&2
      cat "$2" >&2 || true
      exit 1
    fi
    if [ $SECONDS -ge $deadline ]; then
      echo "FAIL: the window manager did not announce itself:" >&2
      cat "$2" >&2 || true
      exit 1
    fi
    sleep 0.1
  done
}

# start_own_display LOGDIR: starts Xvfb on a free display number (Xvfb picks it and writes it to
# the pipe) and openbox on it, waits until the window manager manages windows, and exports
# DISPLAY and PLOT_WINE_DISPLAY (the display Wine's programs get). Sets x_pid and wm_pid for the
# caller's cleanup. Exits with 77 (skipped) when Xvfb does not start.
start_own_display() {
  local fd line number
  exec {fd}< <(Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 -nolisten tcp 2>"$1/xvfb.log" & echo "pid $!")
  read -r -u "$fd" line && x_pid="${line#pid }"
  read -r -t 20 -u "$fd" number || { echo "SKIP: Xvfb did not start" >&2; exit 77; }
  export DISPLAY=":$number" PLOT_WINE_DISPLAY=":$number"
  openbox >"$1/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for_window_manager "$wm_pid" "$1/openbox.log"
}
