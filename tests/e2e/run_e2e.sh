#!/usr/bin/env bash
# The real program in a real X window (Xvfb with openbox), driven from the keyboard with xdotool
# and looked at with ImageMagick's import:
#   the window "Form1" appears; Tab Tab to Edit1, 2, Tab, 3, Alt+1: no error box, a red square;
#   a left drag to the lower right beside the square zooms it out of sight, a drag back to the
#   upper left shows it again;
#   nothing added is out of sight: after a zoom and Clear (Alt+О) the point plotted again shows;
#   a still right click opens the chart's menu, which Escape closes with nothing changed; then
#   a point far away shows beside it; a point outside a zoomed view
#   shows with the others;
#   Alt+2 with a bad X: the error box captioned with the title, Ctrl+C copies it (read back with
#   xclip), Enter closes it, the program goes
#   on; closing the window ends the process with exit code 0.
# Usage: run_e2e.sh <plot executable> <folder for screenshots> [launcher...]
# The launcher, when given, starts the executable (the Windows build's wine-run.sh, which gives
# the program the display named in PLOT_WINE_DISPLAY).
set -euo pipefail

plot="$1"
out="$2"
launcher=("${@:3}")

# Without the tools or an X server there is nothing to look at: exit code 77, which the Windows
# build's test counts as skipped.
for tool in Xvfb openbox xdotool xprop xwininfo xclip import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
mkdir -p "$out"
title="$(basename "$plot")"
title="${title%%.*}"

source "$(dirname "$0")/lib.sh"
start_display # a display of our own, with its window manager

# Qt options on the command line must change nothing: this one would hide the window.
"${launcher[@]}" "$plot" -platform offscreen >"$out/plot.log" 2>&1 &
plot_pid=$!

answer_box() { # box window: Enter closes it. A box may show before it takes the keyboard (Wine's
  # does): Enter again until it has gone; Enter in the main window clicks nothing.
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$1" key Return 2>/dev/null || true
    window_gone "$1" 2 && return 0
  done
  return 1
}

count_colour() { # window, colour: pixels of exactly that colour in a screenshot of the window
  import -window "$1" "$out/$3.png"
  convert "$out/$3.png" -depth 8 txt:- | grep -ci " $2 " || true
}

form=$(window_named Form1 20) || fail "the window Form1 did not appear"
xdotool windowactivate --sync "$form"
sleep 0.5
# The legend's swatch of the first series is red already; a point adds a red square.
red_before=$(count_colour "$form" '#FF0000' start)

xdotool key Tab Tab
xdotool type 2
xdotool key Tab
xdotool type 3
xdotool key alt+1
sleep 1
window_named "$title" 1 >/dev/null && fail "an error box appeared for a valid point"
red_point=$(count_colour "$form" '#FF0000' point)
[ "$red_point" -ge $((red_before + 9)) ] || fail "no red square after Alt+1 ($red_before, then $red_point red pixels)"

# Where the square is: the box of the red pixels that were not red at the start.
red_only() { convert "$out/$1.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' "$out/$1-red.png"; }
red_only start
red_only point
sw=0 sh=0 sx=0 sy=0
read -r sw sh sx sy < <(convert "$out/start-red.png" "$out/point-red.png" -compose difference -composite \
  -format "%@\n" info: | tr 'x+' '  ') || true
[ "$sw" -ge 9 ] && [ "$sw" -le 12 ] && [ "$sh" -ge 9 ] && [ "$sh" -le 12 ] || fail "the new square is ${sw}x${sh}"
cx=$((sx + sw / 2))
cy=$((sy + sh / 2))
drag() { # x0 y0 x1 y1, window coordinates, with the left button, in steps
  xdotool mousemove --window "$form" "$1" "$2" mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove --window "$form" $(($1 + ($3 - $1) * step / 5)) $(($2 + ($4 - $2) * step / 5))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.5
}
drag $((cx + 15)) $((cy + 15)) $((cx + 70)) $((cy + 50))
red_zoomed=$(count_colour "$form" '#FF0000' zoomed)
[ "$red_zoomed" -eq "$red_before" ] || fail "the zoom beside the square still shows it ($red_zoomed red pixels)"
# The chart alone (the window's top, above the edits), without the edit's blinking cursor.
same_chart() {
  convert "$out/$1.png" -gravity North -crop 100%x72%+0+0 +repage "$out/$1-chart.png"
  convert "$out/$2.png" -gravity North -crop 100%x72%+0+0 +repage "$out/$2-chart.png"
  compare -metric AE "$out/$1-chart.png" "$out/$2-chart.png" null: 2>/dev/null; }
same_chart point zoomed && fail "the zoom changed nothing else"
drag $((cx + 70)) $((cy + 50)) $((cx + 15)) $((cy + 15))
[ "$(count_colour "$form" '#FF0000' unzoomed)" -eq "$red_point" ] || fail "the drag back did not show the square again"
same_chart point unzoomed || fail "the drag back did not restore the view"

# Nothing the user adds is out of sight. A zoom beside the square, Clear, and the point again:
drag $((cx + 15)) $((cy + 15)) $((cx + 70)) $((cy + 50))
xdotool key alt+Cyrillic_o
sleep 1
[ "$(count_colour "$form" '#FF0000' cleared)" -eq "$red_before" ] || fail "Clear (Alt+О) left a red square"
xdotool key alt+1
sleep 1
[ "$(count_colour "$form" '#FF0000' replotted)" -ge $((red_before + 9)) ] ||
  fail "the point plotted after a zoom and Clear is out of sight"
# A still right click on the chart opens its menu over the chart; Escape closes it and changes
# nothing. Then a point far to the right: both squares show.
xdotool mousemove --window "$form" $((cx + 15)) $((cy + 15))
sleep 0.5
count_colour "$form" '#FF0000' before-menu >/dev/null
xdotool click 3
sleep 0.7
count_colour "$form" '#FF0000' menu >/dev/null
same_chart before-menu menu && fail "no menu showed at a still right click on the chart"
xdotool key Escape
sleep 0.7
count_colour "$form" '#FF0000' menu-closed >/dev/null
same_chart before-menu menu-closed || fail "Escape did not close the chart's menu, or the chart changed"
xdotool key shift+Tab ctrl+a
xdotool type 50
xdotool key alt+1
sleep 1
red_far=$(count_colour "$form" '#FF0000' far)
[ "$red_far" -ge $((red_point + 9)) ] || fail "the far point after a still right click is out of sight"
# A zoom below the two squares (they share Y: both lie across the plot's middle), then a point
# outside it: every square shows.
drag $((cx - 60)) $((cy + 25)) $((cx + 60)) $((cy + 60))
[ "$(count_colour "$form" '#FF0000' zoomed-empty)" -eq "$red_before" ] || fail "the zoom below the squares shows one"
xdotool key ctrl+a
xdotool type 100
xdotool key alt+1
sleep 1
red_outside=$(count_colour "$form" '#FF0000' outside)
[ "$red_outside" -ge $((red_far + 9)) ] || fail "the point outside the zoomed view is out of sight"
xdotool key Tab # back to Edit2, as before
red_point=$red_outside # the chart as it stands from here on

xdotool key shift+Tab ctrl+a
xdotool type abc
xdotool key alt+2
box=$(window_named "$title" 10) || fail "no error box captioned $title"
import -window root "$out/error-box.png"
# Ctrl+C in the box copies its caption, its text and its button between dashed lines, read back
# from the X clipboard (the Linux program's box; the Windows build's boxes have their own tests).
if [ ${#launcher[@]} -eq 0 ]; then
  xdotool windowactivate --sync "$box" key ctrl+c
  copied=""
  for _ in $(seq 20); do
    copied="$(xclip -o -selection clipboard 2>/dev/null)" && [ -n "$copied" ] && break
    sleep 0.1
  done
  words="$(grep -v '^-\+$' <<<"$copied")" || true
  expected="$(printf '%s\n' "$title" "'abc' is not a valid floating point value." "OK   ")"
  [ "$words" = "$expected" ] && [ "$(grep -c '^-\+$' <<<"$copied")" -ge 2 ] ||
    fail "Ctrl+C in the error box copied: $copied"
fi
answer_box "$box" || fail "the error box did not close"
kill -0 "$plot_pid" 2>/dev/null || fail "the program ended after the error"
[ "$(count_colour "$form" '#FF0000' after-error)" -eq "$red_point" ] || fail "the chart changed after the error"

# The focus is back in the window: the next access key works.
xdotool key alt+3 alt+1
sleep 1
window_named "$title" 1 >/dev/null || fail "Alt+1 after the box did not reach the program"
box=$(window_named "$title" 1)
answer_box "$box" || fail "the second error box did not close"

xdotool windowactivate --sync "$form" key alt+F4
status=0
for _ in $(seq 100); do kill -0 "$plot_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$plot_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$plot_pid" || status=$?
plot_pid=""
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS"
