#!/usr/bin/env bash
# The program as installed (cmake --install into a folder of its own) belongs to its desktop entry:
# started as the entry's command (bin/plot-points) and as its file (lib/plot/plot), its window's
# class (WM_CLASS, read with xprop on an Xvfb display of our own) is the entry's StartupWMClass,
# and on Wayland (weston's headless backend) the app id its window sets (xdg_toplevel.set_app_id,
# as WAYLAND_DEBUG shows it) is the entry's name. Skipped (77) without the tools.
# Usage: run_installed.sh <build folder> <folder for the install and logs>
set -euo pipefail
build="$1"
out="$2"
for tool in Xvfb openbox xdotool xprop weston; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
rm -rf "$out"
mkdir -p "$out"
prefix="$out/usr"
cmake --install "$build" --prefix "$prefix" >"$out/install.log"

entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || { echo "FAIL: not one desktop entry: ${entries[*]}" >&2; exit 1; }
entry="${entries[0]}"
app_id="$(basename "$entry" .desktop)"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
command="$(sed -n 's/^Exec=//p' "$entry")"
[ -n "$wm_class" ] || { echo "FAIL: the desktop entry names no StartupWMClass" >&2; exit 1; }
launches=("$prefix/bin/$command" "$prefix/lib/plot/plot")

x_pid=""
wm_pid=""
pids=()
runtime="$(mktemp -d)"
chmod 700 "$runtime"
cleanup() {
  for pid in "${pids[@]}" $wm_pid $x_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$runtime"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# X11: the class of the window Form1.
source "$(dirname "$0")/../support/own-display.sh"
start_own_display "$out"
for program in "${launches[@]}"; do
  "$program" >"$out/x11.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  form=""
  for _ in $(seq 150); do
    form="$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1)" || true
    [ -n "$form" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if [ -z "$form" ]; then
    fail "$program: no window Form1 on X11: $(cat "$out/x11.log")"
  else
    # WM_CLASS(STRING) = "instance", "class"
    class="$(xprop -id "$form" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p')"
    echo "$program on X11: $(xprop -id "$form" WM_CLASS)"
    [ "$class" = "$wm_class" ] || fail "$program: the window's class is '$class', the desktop entry's StartupWMClass '$wm_class'"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done

# Wayland: the app id the window sets.
export XDG_RUNTIME_DIR="$runtime"
socket=wayland-plot-installed
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1024 --height=768 --idle-time=0 \
  >"$out/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || { echo "FAIL: weston did not start" >&2; cat "$out/weston.log" >&2; exit 1; }
for program in "${launches[@]}"; do
  log="$out/wayland-$(basename "$program").log"
  WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" "$program" >"$log" 2>&1 &
  pid=$!
  pids+=("$pid")
  sent=""
  for _ in $(seq 150); do
    sent="$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$log" | head -n 1)"
    [ -n "$sent" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  echo "$program on Wayland: app id '$sent'"
  [ "$sent" = "$app_id" ] || fail "$program: the window's app id is '$sent', the desktop entry's name '$app_id'"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
[ "$failures" -eq 0 ]
