#!/usr/bin/env bash
# The executable opens its window through the window module: half a second of the main menu in a virtual display,
# from a fresh data folder, ends with exit code 0.
#
#   window_executable.sh CURBSIDE ASSETS
set -euo pipefail
curbside=$1 assets=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log="$data/console.log"
status=0
"$(dirname "$0")/window/in_virtual_display.sh" "$curbside" --offline --uncapped --seconds 0.5 --assets "$assets" \
  --data-dir "$data/saved" >"$log" 2>&1 || status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  echo "the window run ended with exit code $status" >&2
  exit 1
fi
grep -q "Window run of 'MainMenu'" "$log" || { echo "the window run never started" >&2; exit 1; }
