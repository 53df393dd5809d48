#!/usr/bin/env bash
# The window tests of the screen's resolution (the scaling, the caption shown whole, the frame
# at another resolution and after its metrics change, the copied picture in the window's own
# pixels, and the chart's gesture tables, whose positions the window gets in its device pixels)
# at 96, 120 and 144 pixels per inch: Wine takes the
# resolution from HKCU\Control Panel\Desktop LogPixels as a program starts. The value is removed
# again at the end (Wine's own default is 96).
# Usage: run_resolution.sh <wine-run.sh> <with-display.sh> <win32_window_tests.exe>
set -euo pipefail
wine_run="$1"
with_display="$2"
tests="$3"
key='HKCU\Control Panel\Desktop'
trap '"$wine_run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true' EXIT
for ppi in 96 120 144; do
  "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$ppi" /f >/dev/null
  status=0
  PLOT_EXPECTED_PPI="$ppi" "$with_display" "$wine_run" "$tests" --gtest_filter=Form1Window.ScalesToTheScreensResolution:Form1ChartMouse.ScalesByTheScreensResolution:Form1ChartClipboard.CopyPictureIsTheChartAsAFreshPaintShowsIt:Form1Behaviour.TheCaptionBetweenTheFieldsShowsWhole:Form1Behaviour.TheWindowIsWholeOnTheScreen:Form1Window.TheClientAreaHoldsEveryControl:Form1Frame.*:Table/Form1Gestures.*:Table/Form1ViewGeometry.*:Table/Form1ChartShown.* ||
    status=$?
  [ "$status" -eq 0 ] || exit "$status"
done
