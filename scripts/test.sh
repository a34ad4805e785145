#!/usr/bin/env bash
# Installs what is missing, checks the C++ formatting and that views include no JSON, builds the dev
# preset (Debug, sanitizers), lints the QML and runs every test, then gives each fuzz target a short
# run (ZUNO_FUZZ_SECONDS each, 0 skips them; scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
./scripts/check_format.sh
# Views, controls and QML-facing headers reach no nlohmann/json (records/codecs.h is the wire's).
python3 scripts/check_view_includes.py
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
# The QML linter over every QML module: a warning fails the run.
cmake --build --preset dev --target all_qmllint

if [ -z "${DISPLAY:-}" ]; then
  # UI tests need an X display; give them a virtual one.
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset dev -j "$(nproc)" "$@"
else
  ctest --preset dev -j "$(nproc)" "$@"
fi

fuzz_seconds=${ZUNO_FUZZ_SECONDS:-5}
if [ "$fuzz_seconds" -gt 0 ]; then
  ./scripts/fuzz.sh "$fuzz_seconds"
fi
