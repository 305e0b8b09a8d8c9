#!/usr/bin/env bash
# Fails when a tracked C++ source differs from the project's clang-format
# style, and lists the files; `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.h' '*.cpp')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${sources[@]}" 2>"$report"; then
  echo "These files differ from the clang-format style:" >&2
  grep -o '^[^:]*\.\(h\|cpp\)' "$report" | sort -u >&2
  exit 1
fi
