#!/usr/bin/env bash
# with-own-screen.sh COMMAND...: runs COMMAND (with-display.sh and a test on a screen of another
# size) with a wine server of its own. A wine server keeps the desktop's size it met first for as
# long as it lives (a few seconds after its last program), so a test on another screen right
# after one on the usual screen would be told the other's work area, and the test after it this
# one's. Such tests run one at a time (RUN_SERIAL): no other program of the prefix is running,
# and waiting for the server lets it save the registry and end as it does by itself.
set -euo pipefail
: "${WINEPREFIX:?names the wine prefix of the build}"
export WINEPREFIX
wineserver -w 2>/dev/null || true
status=0
"$@" || status=$?
wineserver -w 2>/dev/null || true
exit "$status"
