#!/usr/bin/env bash
# Installs what is missing, builds the dev preset (Debug, sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"

if [ -z "${DISPLAY:-}" ]; then
  # UI tests need an X display; give them a virtual one.
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset dev -j "$(nproc)" "$@"
else
  ctest --preset dev -j "$(nproc)" "$@"
fi
