#!/usr/bin/env bash
# Installs the Debian 12 packages that building, packaging, running and testing the program need,
# when some are missing. Needs root (or sudo) only when it has something to install.
set -euo pipefail

packages=(
  cmake make g++ clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core
  xvfb xauth openbox xdotool xclip imagemagick x11-utils
  weston qt6-wayland
  locales
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core python3-pyatspi
  dbus dbus-x11 dconf-service libglib2.0-bin
  dpkg-dev file desktop-file-utils appstream lintian debootstrap librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
