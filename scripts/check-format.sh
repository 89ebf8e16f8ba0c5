#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what the committed .clang-format makes
# of it; with --fix, formats those files instead. The formatter is pinned to Debian 12's
# version 14: other versions format some constructs differently, and a check that passes on
# one machine must pass on every one.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "check-format: $formatter is not installed" >&2; exit 2; }

# Tracked files and new ones git does not ignore, so a file not yet committed is checked too.
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -eq 0 ] && exit 0

if [ "${1:-}" = "--fix" ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$formatter" --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -o '^[^:]*\.\(cpp\|h\)' "$report" | sort -u | sed 's/^/not formatted: /' >&2
  echo "Run scripts/check-format.sh --fix to format them." >&2
  exit 1
fi
