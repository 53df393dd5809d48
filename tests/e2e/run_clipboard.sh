#!/usr/bin/env bash
# The chart's menu of the real program copies through the X clipboard (Xvfb with openbox, driven
# with xdotool, the clipboard read with xclip as another program reads it): two points plotted,
# "Copy points" from the menu gives text/plain of the heading and one tab-separated line a point;
# "Copy picture" gives image/png of the chart, pixel for pixel as the window shows it.
# Usage: run_clipboard.sh <plot executable> <folder for screenshots>
set -euo pipefail

plot="$1"
out="$2"

for tool in Xvfb openbox xdotool xprop xwininfo xclip import convert compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
mkdir -p "$out"

source "$(dirname "$0")/lib.sh"
start_display

# English texts and "." as the decimal separator, whatever the caller's locale.
env -u LANGUAGE LC_ALL=C.UTF-8 LANG=C.UTF-8 "$plot" >"$out/plot.log" 2>&1 &
plot_pid=$!

form=$(window_named Form1 20) || fail "the window Form1 did not appear"
xdotool windowactivate --sync "$form"
sleep 0.5

xdotool key Tab Tab
xdotool type 2
xdotool key Tab
xdotool type 3
xdotool key alt+1
xdotool key shift+Tab ctrl+a
xdotool type 2.5
xdotool key Tab ctrl+a
xdotool type -- -0
xdotool key alt+2
sleep 1

# The chart's middle: a third of the way down the window, in the middle across.
read -r width height < <(xwininfo -id "$form" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
menu_item() { # the item's access key, pressed in the menu a still right click opened
  xdotool mousemove --window "$form" $((width / 2 - 40)) $((height / 3)) click 3
  sleep 0.7
  xdotool key "$1"
  sleep 1
}

menu_item o # "Copy p&oints"
xclip -o -selection clipboard -t text/plain >"$out/points.txt" 2>"$out/xclip.log" || fail "no text on the clipboard"
printf 'Series\tLabel\tX\tY\nSeries1\tButton 1\t2\t3\nSeries2\tButton 2\t2.5\t-0\n' >"$out/points-expected.txt"
cmp -s "$out/points.txt" "$out/points-expected.txt" || {
  diff <(cat -A "$out/points-expected.txt") <(cat -A "$out/points.txt") >&2 || true
  fail "the copied points differ from the expected lines"
}

menu_item p # "Copy &picture"
xclip -o -selection clipboard -t image/png >"$out/picture.png" 2>>"$out/xclip.log" || fail "no image on the clipboard"
import -window "$form" "$out/window.png"
# Where the picture lies in the window: the red square's place in each.
red_box() { convert "$1" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' -format "%@\n" info: | tr 'x+' '  '; }
read -r _ _ px py < <(red_box "$out/picture.png")
read -r _ _ wx wy < <(red_box "$out/window.png")
read -r pw ph < <(identify -format "%w %h\n" "$out/picture.png")
[ "$pw" -gt 100 ] && [ "$ph" -gt 100 ] || fail "the picture is ${pw}x${ph}"
convert "$out/window.png" -crop "${pw}x${ph}+$((wx - px))+$((wy - py))" +repage "$out/window-chart.png"
differing=$(compare -metric AE "$out/picture.png" "$out/window-chart.png" null: 2>&1) || true
[ "$differing" = "0" ] || fail "the picture differs from the chart in $differing pixels"

kill "$plot_pid" 2>/dev/null || true
plot_pid=""
echo "PASS"
