# Sourced by the test scripts that need an X display of their own.
#
# start_own_display LOGDIR: starts Xvfb on a free display number (Xvfb picks it and writes it to
# the pipe) and openbox on it, waits until the window manager has announced itself, and exports
# DISPLAY and PLOT_WINE_DISPLAY (the display Wine's programs get). Sets x_pid and wm_pid for the
# caller's cleanup. Exits with 77 (skipped) when Xvfb does not start.
start_own_display() {
  local fd line number
  exec {fd}< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$1/xvfb.log" & echo "pid $!")
  read -r -u "$fd" line && x_pid="${line#pid }"
  read -r -t 20 -u "$fd" number || { echo "SKIP: Xvfb did not start" >&2; exit 77; }
  export DISPLAY=":$number" PLOT_WINE_DISPLAY=":$number"
  openbox >"$1/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 1 # the window manager announces itself before it manages windows
}
