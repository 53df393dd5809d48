#!/usr/bin/env bash
# Sets up what is missing, builds the program for release into build-package/, and makes the
# Debian package build/plot_<version>_amd64.deb (or into the folder given as $1); then builds the
# Windows side (scripts/build-windows.sh) and makes its download
# build-windows/plot-<version>-win32.zip.
# The compiler flags are Debian's (dpkg-buildflags: -O2 and all the hardening flags) with NDEBUG,
# as in a Debian build; the release build type adds nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build}")"
scripts/setup.sh
tree=build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DPLOT_WERROR=ON -DPLOT_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$tree" --target plot_package_files -j"$(nproc)"
(cd "$tree" && cpack -G DEB)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")"
deb="plot_${version}_$(dpkg --print-architecture).deb"
mkdir -p "$out"
cp "$tree/$deb" "$out/$deb"
echo "$out/$deb"

# The Windows download: plot.exe and its README.txt.
scripts/build-windows.sh >/dev/null
(cd build-windows && cpack -G ZIP >/dev/null)
echo "$PWD/build-windows/plot-${version}-win32.zip"
