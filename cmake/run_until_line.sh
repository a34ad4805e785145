#!/bin/sh
# run_until_line.sh LINE OUTPUT SECONDS COMMAND...
# Runs COMMAND with its output (both streams) in OUTPUT until it prints LINE alone on a line,
# then stops it: status 0. Status 1 when it ends first or SECONDS pass. COMMAND is signalled
# itself, so it must exec its program (env does; `cmake -E env` does not).
line=$1 out=$2 seconds=$3
shift 3
"$@" >"$out" 2>&1 &
pid=$!
ticks=$((seconds * 10))
while [ "$ticks" -gt 0 ]; do
  if grep -qx "$line" "$out"; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || exit 1
  sleep 0.1
  ticks=$((ticks - 1))
done
kill "$pid" 2>/dev/null
exit 1
