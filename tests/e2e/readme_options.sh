#!/usr/bin/env bash
# Every option the README shows for the game is one that `curbside --help` lists.
#
#   readme_options.sh CURBSIDE README
set -euo pipefail
curbside=$1 readme=$2
help=$("$curbside" --help)
status=0
# Options of the game appear in the README's command lines and in backticks; script options are not the game's.
for option in $(grep -E 'curbside|`--' "$readme" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  if ! grep -q -- "^  $option\b" <<<"$help"; then
    echo "README: '$option' is not an option of curbside (see curbside --help)" >&2
    status=1
  fi
done
exit "$status"
