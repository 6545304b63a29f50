#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format
# makes of it (the style is .clang-format at the root). With --fix, formats
# them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2> "$log"; then
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning)' "$log" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  echo "Run tools/check_format.sh --fix to format them."
  exit 1
fi
