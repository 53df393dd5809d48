#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the program in the desktop session.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built into build/. No desktop session to show the window in (neither DISPLAY nor WAYLAND_DISPLAY is set);" >&2
  echo "run build/startup/plot from a terminal of your desktop." >&2
  exit 1
fi
exec build/startup/plot
