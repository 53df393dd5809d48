#!/usr/bin/env bash
# compare-tofloat.sh LINUX-TOFLOAT WINDOWS-TOFLOAT.exe WINE-WRAPPER TEXTS
#
# Feeds the same texts through the Linux and the Windows conversion filter, with either decimal
# separator, and requires byte-identical output and equal exit statuses; the same for a line
# longer than the filter's read buffer, a NUL inside a line, a last line without LF, and the
# option errors.
set -uo pipefail
linux="$1" windows="$2" wine="$3" texts="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0 cases=0

# compare NAME INPUT-FILE ARGUMENTS...
compare() {
  local name="$1" input="$2"
  shift 2
  cases=$((cases + 1))
  "$linux" "$@" <"$input" >"$work/linux.out" 2>/dev/null
  local linuxStatus=$?
  "$wine" "$windows" "$@" <"$input" >"$work/windows.out" 2>/dev/null
  local windowsStatus=$?
  if [ "$linuxStatus" -ne "$windowsStatus" ]; then
    echo "FAIL $name: exit status $linuxStatus on Linux, $windowsStatus on Windows"
    failures=$((failures + 1))
  elif ! cmp -s "$work/linux.out" "$work/windows.out"; then
    echo "FAIL $name: the outputs differ (Linux, then Windows):"
    diff "$work/linux.out" "$work/windows.out" | head -20 | cat -A
    failures=$((failures + 1))
  fi
}

[ "$(grep -c '' "$texts")" -ge 300 ] || { echo "FAIL: the table $texts is missing or short"; exit 1; }
compare "table, full stop" "$texts" --decimal .
compare "table, comma" "$texts" --decimal ,
# The lines that are numbers must be most of the table's output, or the comparison proves little.
"$linux" --decimal . <"$texts" | grep -c '^ok ' >"$work/accepted"
[ "$(cat "$work/accepted")" -ge 100 ] || { echo "FAIL: only $(cat "$work/accepted") texts of the table convert"; failures=$((failures + 1)); }

{ printf '%200000s' ''; printf '1.5'; printf '%100000s\n' ''; printf '2\n'; } >"$work/long"
compare "line longer than the read buffer" "$work/long" --decimal .
printf '1\0002\n3\n\0\n' >"$work/nul"
compare "NUL inside a line" "$work/nul" --decimal .
printf '1.5\n-7' >"$work/last"
compare "last line without LF" "$work/last" --decimal .
printf '1\x1a2\n3\n' >"$work/ctrlz"
compare "Ctrl-Z inside a line" "$work/ctrlz" --decimal .
: >"$work/empty"
compare "no option argument" "$work/empty" --decimal
compare "two-byte separator" "$work/empty" --decimal ab
compare "unknown option" "$work/empty" --what

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
