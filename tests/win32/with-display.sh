#!/usr/bin/env bash
# with-display.sh COMMAND...: runs COMMAND (a Windows program through wine-run.sh) with an X
# server of its own (Xvfb), named to Wine in PLOT_WINE_DISPLAY. Exit code 77 (skipped) where
# Xvfb is not installed or does not start. PLOT_XVFB_SCREEN sets the screen (default 1024x768x24).
set -euo pipefail
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed" >&2; exit 77; }
log="$(mktemp)"
exec {fd}< <(Xvfb -displayfd 1 -noreset -screen 0 "${PLOT_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 2>"$log" & echo "pid $!")
read -r -u "$fd" line && x_pid="${line#pid }"
trap 'kill "$x_pid" 2>/dev/null || true; rm -f "$log"' EXIT
read -r -t 20 -u "$fd" number || { echo "SKIP: Xvfb did not start: $(cat "$log")" >&2; exit 77; }
export PLOT_WINE_DISPLAY=":$number"
# A window manager, where there is one: without one Wine waits for each new window's activation
# (two seconds an error box).
if command -v openbox >/dev/null; then
  wm_log="$(mktemp)"
  DISPLAY=":$number" openbox >"$wm_log" 2>&1 &
  wm_pid=$!
  trap 'kill "$wm_pid" 2>/dev/null || true; kill "$x_pid" 2>/dev/null || true; rm -f "$log" "$wm_log"' EXIT
  source "$(dirname "$0")/../support/own-display.sh"
  DISPLAY=":$number" wait_for_window_manager "$wm_pid" "$wm_log"
fi
status=0
"$@" || status=$?
exit "$status"
