#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the Linux build, then the Windows build
# under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The Windows side's tools too, before any test: the package test makes the Windows download.
scripts/setup-windows.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/test-windows.sh
