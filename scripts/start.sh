#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -x build/startup/plot ]; then
  exec build/startup/plot
fi
echo "Built everything into build/. The program's window is not built yet; run the tests with scripts/test.sh."
