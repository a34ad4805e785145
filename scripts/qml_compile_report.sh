#!/usr/bin/env bash
# Prints how many QML bindings and functions the QML compiler leaves to the interpreter, per
# file and in all, from qmllint's compiler warnings over every QML module of a dev build
# (run scripts/test.sh or a dev build first). Usage: scripts/qml_compile_report.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}

out=$(mktemp)
trap 'rm -f "$out"' EXIT
for target in $(ninja -C "$build" -t targets all | sed -n 's|^\([^/].*CMakeFiles/[a-z_]*_qmllint\): CUSTOM_COMMAND$|\1|p'); do
  # The lint target's own command, with the compiler's warnings turned on.
  command=$(ninja -C "$build" -t commands "$target" | tail -n 1)
  (cd "$build" && eval "${command/qmllint /qmllint --compiler warning }") >>"$out" 2>&1 || true
done

grep -E '^Warning: .*(Could not compile|Functions without type annotations)' "$out" |
  sed -E 's|^Warning: ([^:]*):.*|\1|; s|^.*/src/||' | sort | uniq -c | sort -rn
echo "uncompiled bindings: $(grep -c 'Could not compile binding' "$out" || true)"
echo "uncompiled functions: $(grep -c 'Could not compile function' "$out" || true)"
