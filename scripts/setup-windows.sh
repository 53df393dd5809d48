#!/usr/bin/env bash
# Installs what the Windows build and its tests need on Debian 12, when some is missing: the
# MinGW-w64 cross compiler for 32-bit Windows, GoogleTest's sources, CMake and a host compiler
# (for the Linux conversion filter that the Windows one is compared with), and Wine, whose
# 32-bit part needs the i386 architecture. Needs root (or sudo) only when it has something to do.
set -euo pipefail

packages=(
  cmake make g++ googletest libgtest-dev libgmock-dev file
  g++-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine64 wine32:i386
  # Wine's own fonts, bitmap "MS Sans Serif" per code page among them, as Windows has them.
  fonts-wine
  # The locales Wine takes a Western and a Cyrillic ANSI code page from.
  locales
)
locales_wanted=(en_US ru_RU)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

added_i386=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "Adding the i386 architecture (for wine32)"
  $sudo dpkg --add-architecture i386
  added_i386=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ "$added_i386" -eq 1 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
  fi
fi

for name in "${locales_wanted[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "$name.utf8"; then
    echo "Making the locale $name.UTF-8"
    $sudo localedef -i "$name" -c -f UTF-8 -A /usr/share/locale/locale.alias "$name.UTF-8"
  fi
done
