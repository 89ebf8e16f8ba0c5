#!/usr/bin/env bash
# Checks the folders of src/ against the layering: no two folders include each other, only
# app/ (start-up and composition, on top) includes app/, and nothing includes cli/ (the
# command-line program, on top of the core). With --list, prints which
# folder includes which, and how often, instead.
set -euo pipefail
cd "$(dirname "$0")/../${SRC_DIR:-src}"

# "from to" for every include of a project header, by folder (recorder/dialogs counts as its own).
pairs=$(grep -rHoE '^#include "[a-z_]+(/[a-z_]+)*/[A-Za-z0-9_]+\.h"' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./||; s|^(.*)/[^/]+:#include "(.*)/[^/]+"$|\1 \2|' |
  awk '$1 != $2')

if [ "${1:-}" = "--list" ]; then
  sort <<<"$pairs" | uniq -c | awk '{printf "%-18s -> %-18s %3d\n", $2, $3, $1}'
  exit 0
fi

status=0
while read -r from to; do
  [ -z "$from" ] && continue
  if [[ "$from" < "$to" ]] && grep -qx "$to $from" <<<"$pairs"; then
    echo "check-layers: $from and $to include each other" >&2
    status=1
  fi
  if [ "$to" = app ]; then
    echo "check-layers: $from includes app/, which only start-up may" >&2
    status=1
  fi
  if [ "$to" = cli ]; then
    echo "check-layers: $from includes cli/, which nothing may" >&2
    status=1
  fi
done < <(sort -u <<<"$pairs")
exit $status
