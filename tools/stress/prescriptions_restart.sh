#!/usr/bin/env bash
# Starts the demo host on the prescriptions page again and again against the sandbox, opens an
# exercise's player and leaves it while its clip and audio still download: by going back out
# of the module ("restart"), or by a configuration that switches to the directory page
# ("reconfigure"). Counts the runs that crash (a signal or a sanitizer report) or hang. It runs
# for minutes and is not part of the test command.
#
#   tools/stress/prescriptions_restart.sh [--build DIR] [--runs N] [--variant restart|reconfigure|both]
#                                         [--port N] [--logs DIR] [--backtrace]
#
# DIR defaults to build/release (build/dev runs it under the sanitizers); each variant runs N
# times (default 100). The output of every run that did not end well is kept in the logs folder,
# with its exit status; --backtrace runs the host under gdb, so that a crash's log ends with the
# backtraces of all threads. Exits 1 when a run crashed or hung.
set -uo pipefail
cd "$(dirname "$0")/../.."

build=build/release
runs=100
variant=both
port=0
logs=
backtrace=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --variant) variant=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --logs) logs=$2; shift 2 ;;
    --backtrace) backtrace=1; shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
case "$variant" in restart|reconfigure|both) ;; *) echo "--variant takes restart, reconfigure or both" >&2; exit 2 ;; esac

# Without a display, the whole loop runs under one X server.
if [ -z "${DISPLAY:-}" ] && [ -z "${ZUNO_STRESS_UNDER_XVFB:-}" ]; then
  ZUNO_STRESS_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --build "$build" --runs "$runs" \
    --variant "$variant" --port "$port" ${logs:+--logs "$logs"} $([ "$backtrace" -eq 1 ] && echo --backtrace)
fi

host=$build/bin/zuno-demo-host
sandbox=$build/bin/zuno-sandbox
for program in "$host" "$sandbox"; do
  [ -x "$program" ] || { echo "$program is missing: build $build first" >&2; exit 2; }
done

work=$(mktemp -d)
logs=${logs:-$(mktemp -d -t zuno-stress-logs.XXXXXX)}
mkdir -p "$logs"
sandbox_pid=
cleanup() {
  [ -n "$sandbox_pid" ] && kill "$sandbox_pid" 2>/dev/null && wait "$sandbox_pid" 2>/dev/null
  rm -rf "$work"
  rmdir "$logs" 2>/dev/null # kept only with the logs of failed runs
}
trap cleanup EXIT

# Verbose: a request for the exercise's clip tells that its player has opened.
"$sandbox" --port "$port" --verbose > "$work/sandbox.out" 2>&1 &
sandbox_pid=$!
for _ in $(seq 100); do
  grep -q "listening on" "$work/sandbox.out" 2>/dev/null && break
  sleep 0.1
done
base=$(sed -n 's/.*listening on \(http:[^ ]*\).*/\1/p' "$work/sandbox.out" | head -1)
[ -n "$base" ] || { echo "the sandbox did not start:" >&2; cat "$work/sandbox.out" >&2; exit 2; }

config() {
  printf '{"apiKey": "sandbox-key", "userId": "stress-user", "apiBaseUrl": "%s", "startingPage": "%s"}' "$base" "$1"
}
config prescriptions > "$work/prescriptions.json"
directory=$(config directory)
clip=/media/exercise-cat-cow.mp4
# The sanitizers report and exit; leaks at exit are not what this looks for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}

# run VARIANT N: one start of the host; prints ok, crash or hang.
run() {
  local kind=$1 n=$2 status
  # A host that is already gone must not take this run down with it (a write to its input).
  trap '' PIPE
  rm -rf "$work/run" "$work/fifo"
  mkdir -p "$work/run"
  mkfifo "$work/fifo"
  local presses=(--press Cat-Cow --press Back --press Back)
  [ "$kind" = reconfigure ] && presses=(--press Cat-Cow --press Close)
  local launcher=()
  # gdb's exit status is the program's; a crash stops it and prints every thread's stack.
  [ "$backtrace" -eq 1 ] && launcher=(gdb -q -batch -ex run -ex "thread apply all bt 30" -return-child-result --args)
  # A fresh download cache each time: the clip streams and downloads while the player goes.
  XDG_CACHE_HOME=$work/run timeout 90 "${launcher[@]}" "$host" --config "$work/prescriptions.json" \
    "${presses[@]}" < "$work/fifo" > "$work/run/out" 2>&1 &
  local pid=$!
  exec 4> "$work/fifo"
  if [ "$kind" = reconfigure ]; then
    # Once the player asks for its clip, and then somewhere in the next second (while the clip
    # and the spoken name still download, or just after).
    local seen
    seen=$(grep -c "$clip" "$work/sandbox.out")
    for _ in $(seq 300); do
      [ "$(grep -c "$clip" "$work/sandbox.out")" -gt "$seen" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", (r % 100) / 100 }')"
    echo "$directory" >&4
  fi
  wait "$pid"
  status=$?
  exec 4>&-
  if [ "$status" -eq 0 ] && ! grep -q "ERROR: AddressSanitizer\|runtime error:\|received signal" "$work/run/out"; then
    echo ok
    return
  fi
  { cat "$work/run/out"; echo "exit status $status"; } > "$logs/$kind-$n.log"
  if [ "$status" -eq 124 ]; then echo hang; else echo "crash"; fi
}

failed=0
variants=$variant
[ "$variant" = both ] && variants="restart reconfigure"
for kind in $variants; do
  ok=0 crash=0 hang=0
  for n in $(seq "$runs"); do
    result=$(run "$kind" "$n")
    case "$result" in
      ok) ok=$((ok + 1)) ;;
      hang) hang=$((hang + 1)) ;;
      crash) crash=$((crash + 1)) ;;
      *) crash=$((crash + 1)); echo "$kind run $n: $result" >&2 ;;
    esac
  done
  echo "$kind: $runs runs, $ok ended well, $crash crashed, $hang hung ($build)"
  [ $((crash + hang)) -gt 0 ] && failed=1
done
[ "$failed" -eq 0 ] || echo "the output of each failed run is in $logs"
exit "$failed"
