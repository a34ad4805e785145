#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (preset "fuzz"; the dev build keeps g++) and runs each
# for a while from its seed corpus in fuzz/corpus/<target>. New inputs go to a scratch copy, so
# the repository's corpus stays small; a crash leaves its input in build/fuzz/crashes.
#   scripts/fuzz.sh [seconds per target, default 10] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(configuration_message_fuzz envelope_fuzz wire_readers_fuzz method_codec_fuzz network_reply_fuzz)

./scripts/deps.sh clang libclang-rt-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${ZUNO_JOBS:-6}" --target "${targets[@]}"

mkdir -p build/fuzz/crashes
status=0
for target in "${targets[@]}"; do
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$target/." "$work/" 2>/dev/null || true
  # The readers get room for what their limits are about: more than 512 levels of nesting, bodies
  # far past the 200 characters an error quotes. libFuzzer's own guess starts from the seeds' sizes.
  case "$target" in
    method_codec_fuzz | network_reply_fuzz) max_len=() ;;
    *) max_len=(-max_len=65536) ;;
  esac
  echo "== $target: ${seconds}s"
  # Leaks of Qt's own statics at exit are not findings of a single input.
  if ! ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
    "build/fuzz/bin/$target" "${max_len[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/crashes/$target-" "$work" 2>"$work.log"; then
    tail -60 "$work.log"
    status=1
  else
    grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::new_units_added)" "$work.log" || true
  fi
  rm -rf "$work" "$work.log"
done
exit $status
