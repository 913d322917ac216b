#!/usr/bin/env bash
# Runs a window test in a virtual display of its own. CTest starts several window tests at once: each begins its
# search for a free display number at a place of its own, so that two never race for the same one.
# The null sound output exercises OpenAL without a sound card. The GL, X and sound libraries keep allocations to the
# end of the process, which the leak checker of a sanitizer build would report as the game's.
set -euo pipefail
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exec xvfb-run -a -n $((100 + $$ % 900)) -s "-screen 0 1280x720x24" "$@"
