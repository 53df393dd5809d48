#!/usr/bin/env bash
# What Orca, the screen reader, says of the real program: runs it under Xvfb and openbox with
# Orca speaking through speech-dispatcher into a file, drives it from the keyboard and checks
# the speech Orca logs for each step (orca_speech_test.py).
# Usage: run_orca.sh <plot executable> <work folder> <locale>
# Exit code 77 (skipped) when Orca or the rest of the accessibility stack is not installed.
set -euo pipefail
plot="$1"
out="$2"
locale="$3"

# Debian's own Python, which has the accessibility bindings Orca runs on.
python=/usr/bin/python3
[ -x "$python" ] || { echo "SKIP: $python is not installed" >&2; exit 77; }
for tool in orca speech-dispatcher dbus-run-session gsettings Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed" >&2; exit 77; }
"$python" -c "import pyatspi" 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
plot="$(realpath "$plot")"

# A private home: Orca's and speech-dispatcher's settings, the D-Bus session, the sound sink.
rm -rf "$out"
mkdir -p "$out/home" "$out/config" "$out/data" "$out/cache" "$out/runtime"
chmod 700 "$out/runtime"
out="$(cd "$out" && pwd)"
export HOME="$out/home" XDG_CONFIG_HOME="$out/config" XDG_DATA_HOME="$out/data" \
       XDG_CACHE_HOME="$out/cache" XDG_RUNTIME_DIR="$out/runtime"
# The locale compiled into the work folder where the machine has not generated it.
if ! locale -a 2>/dev/null | grep -qix "$(echo "$locale" | sed 's/UTF-8/utf8/I')"; then
  mkdir -p "$out/locales"
  localedef -i "${locale%%.*}" -f UTF-8 "$out/locales/$locale" >/dev/null 2>&1 \
    || { echo "SKIP: the locale $locale cannot be compiled" >&2; exit 77; }
  export LOCPATH="$out/locales"
fi
export LANG="$locale" LC_ALL="$locale" LANGUAGE=""

# Speech-dispatcher waits for a sound device that Xvfb machines do not have: ALSA writes into a
# file instead.
cat >"$HOME/.asoundrc" <<ALSA
pcm.!default { type file; slave.pcm "null"; file "$out/speech.raw"; format "raw" }
ALSA
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cp -r /etc/speech-dispatcher/. "$XDG_CONFIG_HOME/speech-dispatcher/"
conf="$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
sed -i -e '/^ *AudioOutputMethod/d' -e '/^ *DefaultModule/d' -e '/^ *LogDir/d' "$conf"
printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nLogDir "%s"\n' "$out" >>"$conf"

exec dbus-run-session -- "$python" "$(dirname "$0")/orca_speech_test.py" "$plot" "$out" "$locale"
