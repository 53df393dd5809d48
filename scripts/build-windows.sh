#!/usr/bin/env bash
# Builds the core as 32-bit Windows code into build-windows/ (or the folder given as $1, with
# further CMake options after it): installs what is missing (scripts/setup-windows.sh), builds
# the Linux conversion filter that the Windows one is compared with into <folder>/host, then
# cross-builds the test programs and tofloat.exe with MinGW-w64.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-windows}"
shift || true
jobs="${PLOT_JOBS:-$(nproc)}"

scripts/setup-windows.sh

cmake -S . -B "$dir/host" -DPLOT_WERROR=ON -DPLOT_WITH_QT=OFF -DPLOT_BENCHMARKS=OFF >/dev/null
cmake --build "$dir/host" -j"$jobs" --target tofloat

cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-i686.cmake -DPLOT_WERROR=ON \
  -DPLOT_WITH_QT=OFF -DPLOT_BENCHMARKS=OFF -DPLOT_FUZZ=OFF \
  -DPLOT_HOST_TOFLOAT="$PWD/$dir/host/tools/tofloat/tofloat" "$@"
cmake --build "$dir" -j"$jobs"
