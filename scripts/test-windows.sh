#!/usr/bin/env bash
# Builds the Windows side (scripts/build-windows.sh, into build-windows/) and runs its tests under
# Wine. One wine server stays up for the whole run, so each test program starts quickly.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-windows
scripts/build-windows.sh "$dir"

# The first program run makes the build's Wine prefix (wine-run.sh); once its short-lived server
# has gone, one persistent server serves the whole test run.
"$dir/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1
export WINEPREFIX="$PWD/$dir/wineprefix"
wineserver -w
wineserver -p
trap 'wineserver -k || true' EXIT
# Wine's own services start with the first program of a server: before the tests, not inside the
# test discovery's time limit.
"$dir/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
