#!/usr/bin/env bash
# The real executable where it has nothing to show its window on: with neither DISPLAY nor
# WAYLAND_DISPLAY set, with a DISPLAY that names no server, and with QT_QPA_PLATFORM naming a
# platform Qt does not have, it writes one line to standard error, "title: no display: " and what
# is missing, and ends with exit code 1. The offscreen platform still needs no display.
# Usage: run_no_display.sh <plot>
set -euo pipefail
program="$1"
title="$(basename "$program")"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A display number no X server listens on.
free=4242
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done

# case name | environment | what the line must say after "no display: "
cases=(
  "unset||neither DISPLAY nor WAYLAND_DISPLAY is set"
  "no server|DISPLAY=:$free|display :$free"
  "no such platform|QT_QPA_PLATFORM=nosuchplatform|\"nosuchplatform\""
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name settings says <<<"$entry"
  err="$(mktemp)"
  status=0
  # shellcheck disable=SC2086 # the settings are words of env's command line
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $settings "$program" 2>"$err" >/dev/null ||
    status=$?
  lines=$(wc -l <"$err")
  line="$(head -n 1 "$err")"
  rm -f "$err"
  [ "$status" -eq 1 ] || fail "$name: exit code $status, not 1"
  [ "$lines" -eq 1 ] || fail "$name: $lines lines on standard error, not one"
  [[ "$line" == "$title: no display: "*"$says"* ]] || fail "$name: the line reads: $line"
  echo "$name: exit code $status, \"$line\""
done

# Offscreen, with no display, the program runs until it is ended.
err="$(mktemp)"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program" 2>"$err" >/dev/null &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "offscreen: running after 2 s"
else
  wait "$pid" && status=0 || status=$?
  fail "offscreen: ended with exit code $status: $(cat "$err")"
fi
rm -f "$err"
[ "$failures" -eq 0 ]
