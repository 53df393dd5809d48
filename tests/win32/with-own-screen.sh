#!/usr/bin/env bash
# with-own-screen.sh COMMAND...: runs COMMAND (with-display.sh and a test on a screen of another
# size) with a wine server of its own. A wine server keeps the desktop's size it met first for as
# long as it lives (a few seconds after its last program, or the whole run when
# scripts/test-windows.sh made it persistent), so a test on another screen would be told the
# usual screen's work area, and the tests after it this one's. Such tests run one at a time
# (RUN_SERIAL): no program of the prefix is running, so ending the server ends only it, with its
# desktop. A persistent server is started again afterwards, with Wine's services (through
# PLOT_WINE_RUN, the build's wine-run.sh), as test-windows.sh had it.
set -euo pipefail
: "${WINEPREFIX:?names the wine prefix of the build}"
export WINEPREFIX
persistent=0
for pid in $(pgrep -f 'wineserver.* -p$' || true); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then persistent=1; fi
done
wineserver -k 2>/dev/null || true
status=0
"$@" || status=$?
wineserver -k 2>/dev/null || true
if [ "$persistent" -eq 1 ]; then
  wineserver -w 2>/dev/null || true
  # Its own streams: a server holding the test's output open would keep the test from ending.
  wineserver -p >/dev/null 2>&1 </dev/null
  if [ -n "${PLOT_WINE_RUN:-}" ]; then "$PLOT_WINE_RUN" cmd /c exit 0 >/dev/null 2>&1 || true; fi
fi
exit "$status"
