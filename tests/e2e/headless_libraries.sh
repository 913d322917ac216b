#!/usr/bin/env bash
# A headless run never loads the libraries of the window, drawing and sound, nor the planner's curves library:
# the executable does not link them, and the modules that do sit beside it. Nor does it load libcurl and the libraries
# behind it before a download asks for them, nor the shared stb (the program holds the one decoder of it it uses).
#
#   headless_libraries.sh CURBSIDE
set -euo pipefail
curbside=$1
module="$(dirname "$curbside")/curbside-window.so"
status=0
libraries=$(ldd "$curbside")
for library in libSDL2 libGL libOpenGL libGLX libopenal libX11 libpulse libasound libompl libcurl libgnutls libssl libstb; do
  if grep -q "$library[.-]" <<<"$libraries"; then
    echo "curbside links $library, which only a window, the planner's curves module or a download loads" >&2
    status=1
  fi
done
if [ ! -f "$module" ]; then
  echo "no window module at $module" >&2
  status=1
# ldd's whole answer first: piped straight into grep -q, ldd could die of a closed pipe once grep had its match,
# and pipefail would take that for a missing library.
elif ! grep -q 'libSDL2' <<<"$(ldd "$module")"; then
  echo "$module does not link SDL2: is it the window module?" >&2
  status=1
fi
exit "$status"
