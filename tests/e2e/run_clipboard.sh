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
focused "$form" 10 || fail "the window Form1 did not take the keyboard focus"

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
program_popup() { # a shown window of the program's besides the form: the chart's menu
  local id
  for id in $(xdotool search --onlyvisible --classname "^$(basename "$plot")\$" 2>/dev/null); do
    [ "$id" != "$form" ] && { echo "$id"; return 0; }
  done
  return 1
}
menu_item() { # the item's access key, pressed in the menu a still right click opened
  local deadline=$((SECONDS + 10)) menu
  xdotool mousemove --window "$form" $((width / 2 - 40)) $((height / 3)) click 3
  until menu=$(program_popup); do
    [ $SECONDS -lt $deadline ] || fail "no menu showed at a still right click on the chart"
    sleep 0.1
  done
  xdotool key "$1"
  window_gone "$menu" 10 || fail "the menu stayed open after its access key $1"
}
clipboard_offers() { # target, seconds: waits until the clipboard's owner offers the target
  local deadline=$((SECONDS + $2))
  until [[ $'\n'"$(xclip -o -selection clipboard -t TARGETS 2>/dev/null)"$'\n' == *$'\n'"$1"$'\n'* ]]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}
# A screenshot of the window once it has repainted what the closed menu covered: two in a row
# alike (the window's top, above the edit fields and their blinking cursor).
settled_screenshot() { # name
  local differing
  import -window "$form" "$out/$1.png"
  for _ in $(seq 50); do
    sleep 0.1
    convert "$out/$1.png" -gravity North -crop 100%x72%+0+0 +repage "$out/$1-top-before.png"
    import -window "$form" "$out/$1.png"
    convert "$out/$1.png" -gravity North -crop 100%x72%+0+0 +repage "$out/$1-top.png"
    differing=$(compare -metric AE "$out/$1-top-before.png" "$out/$1-top.png" null: 2>&1) || true
    [ "$differing" = "0" ] && return 0
  done
  return 1
}

menu_item o # "Copy p&oints"
clipboard_offers text/plain 10 || fail "no text on the clipboard: it offers $(xclip -o -selection clipboard -t TARGETS 2>&1 | tr '\n' ' ')"
xclip -o -selection clipboard -t text/plain >"$out/points.txt" 2>"$out/xclip.log" || fail "no text on the clipboard"
printf 'Series\tLabel\tX\tY\nSeries1\tButton 1\t2\t3\nSeries2\tButton 2\t2.5\t-0\n' >"$out/points-expected.txt"
cmp -s "$out/points.txt" "$out/points-expected.txt" || {
  diff <(cat -A "$out/points-expected.txt") <(cat -A "$out/points.txt") >&2 || true
  fail "the copied points differ from the expected lines"
}

menu_item p # "Copy &picture"
clipboard_offers image/png 10 || fail "no image on the clipboard: it offers $(xclip -o -selection clipboard -t TARGETS 2>&1 | tr '\n' ' ')"
xclip -o -selection clipboard -t image/png >"$out/picture.png" 2>>"$out/xclip.log" || fail "no image on the clipboard"
settled_screenshot window || fail "the window did not settle after the menu closed"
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
