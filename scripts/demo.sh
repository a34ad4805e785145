#!/usr/bin/env bash
# Installs what is missing, builds the release preset, starts the content sandbox and opens the
# demo host on it. Without a display it runs the headless tour under Xvfb: every starting page in
# turn, and one step into each flow, saved as PNGs named after what they show; then it exits 0.
#   scripts/demo.sh [--config FILE] [any other zuno-demo-host option]
# Lines typed on standard input are sent to the module as further configurations.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zuno-sandbox zuno-demo-host

bin=build/release/bin
log=$(mktemp)
"$bin/zuno-sandbox" --port 0 >"$log" 2>&1 &
sandbox=$!
trap 'kill $sandbox 2>/dev/null || true; rm -f "$log" "${config:-}"' EXIT
for _ in $(seq 100); do
  grep -q 'listening on' "$log" && break
  kill -0 $sandbox 2>/dev/null || { cat "$log"; exit 1; }
  sleep 0.1
done
base=$(sed -n 's/.*listening on \(http[^ ]*\).*/\1/p' "$log")
echo "sandbox at $base"

args=("$@")
own_config=0
for arg in "$@"; do
  case "$arg" in --config | --config=*) own_config=1 ;; esac
done
if [ "$own_config" -eq 0 ]; then
  config=$(mktemp --suffix=.json)
  cat >"$config" <<JSON
{"apiKey": "sandbox-key", "userId": "demo-user", "apiBaseUrl": "$base",
 "workout_categories": [{"name": "Strength", "tags": ["strength"]}, {"name": "Mobility", "tags": ["mobility", "stretch"]}]}
JSON
  args+=(--config "$config")
fi

if [ -n "${DISPLAY:-}" ]; then
  "$bin/zuno-demo-host" "${args[@]}"
else
  shots=${ZUNO_DEMO_SCREENSHOTS:-build/demo-screenshots}
  rm -rf "$shots"
  echo "no display: the tour runs under Xvfb, screenshots in $shots"
  timeout "${ZUNO_DEMO_SECONDS:-180}" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bin/zuno-demo-host" --tour "$shots" "${args[@]}" </dev/null
  ls "$shots"
fi
