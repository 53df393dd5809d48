#!/usr/bin/env bash
# The real executable on Wayland: weston's headless backend (pixman renderer) as the compositor,
# Qt's wayland platform, weston-screenshooter for the picture. The window must map and show the
# chart's title in its navy and the three buttons. Skipped (77) without weston or Qt's wayland
# platform plugin.
# Usage: run_wayland.sh <plot> <folder for the screenshot and logs>
set -euo pipefail
program="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"

for tool in weston weston-screenshooter convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
plugins="$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)"
[ -e "$plugins/platforms/libqwayland-generic.so" ] || { echo "SKIP: Qt's wayland platform plugin (qt6-wayland) is not installed" >&2; exit 77; }

runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
socket=wayland-plot-test
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$out/weston.log" "$out/plot.log" >&2 2>/dev/null || true; exit 1; }

# --debug lets weston-screenshooter take the picture.
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1024 --height=768 --idle-time=0 \
  --debug >"$out/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || fail "weston did not start"

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" "$program" >"$out/plot.log" 2>&1 &
pids+=($!)
program_pid=$!

# The window maps and paints: the navy of the chart's title in a screenshot.
navy=0
for _ in $(seq 30); do
  sleep 0.5
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
  rm -f "$out"/wayland-screenshot-*.png
  (cd "$out" && WAYLAND_DISPLAY="$socket" weston-screenshooter) || fail "weston-screenshooter failed"
  shot="$(ls "$out"/wayland-screenshot-*.png | head -n 1)"
  navy=$(convert "$shot" -depth 8 txt:- | grep -ci ' #000080 ' || true)
  [ "$navy" -ge 50 ] && break
done
[ "$navy" -ge 50 ] || fail "no window with the chart's navy title on the screen ($navy pixels)"
mv "$shot" "$out/window.png"

# The buttons: the row of the three push buttons under the fields (where the design puts it
# relative to the title, at the headless screen's 96 ppi). Their dark captions on light faces,
# projected onto one line, are three runs apart from each other.
read -r left top width height < <(convert "$out/window.png" -fill black +opaque '#000080' -fill white -opaque '#000080' \
  -trim -format '%X %Y %w %h\n' info: | tr -d '+')
convert "$out/window.png" -crop "600x40+$((left + width / 2 - 300))+$((top + height + 210))" +repage "$out/buttons.png"
runs=$(convert "$out/buttons.png" -colorspace Gray -threshold 40% -negate -scale 600x1\! -threshold 1% -depth 8 txt:- |
  awk -F'[ ,:]+' 'NR > 1 { dark = ($0 ~ /#FFFFFF|white/); if (dark && !inside && $1 - last > 30) runs++;
                           if (dark) { inside = 1; last = $1 } else inside = 0 } END { print runs + 0 }')
[ "$runs" -eq 3 ] || fail "not three button captions in the row under the fields ($runs)"
echo "ok: the window mapped on Wayland with $navy pixels of the title's navy and the three buttons"
