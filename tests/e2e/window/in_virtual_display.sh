#!/usr/bin/env bash
# Runs a command in a virtual display of its own. CTest starts several window tests at once: each begins its search
# for a free display number at a place of its own, so that two never race for the same one.
set -euo pipefail
exec xvfb-run -a -n $((100 + $$ % 900)) -s "-screen 0 1280x720x24" "$@"
