#!/usr/bin/env bash
# Fails when the module's shared library exports anything but its zuno:: API (functions,
# vtables, type information): a template copy left exported could stand in for a host's own.
# Usage: scripts/check_exports.sh LIBRARY
set -euo pipefail
library=$1
# Defined, exported symbols: nm lists them in upper case, and unique globals (u) and indirect
# functions (i) in lower case; other lower-case letters are local.
stray=$(nm -DC --defined-only "$library" | awk '$2 ~ /^[A-Zui]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
  grep -Ev '^((typeinfo|typeinfo name|vtable) for )?zuno::' || true)
if [ -n "$stray" ]; then
  echo "exported beyond the zuno:: API:" >&2
  echo "$stray" >&2
  exit 1
fi
echo "$(nm -D --defined-only "$library" | awk '$2 ~ /^[A-Zui]$/' | wc -l) exported symbols, all of the zuno:: API"
