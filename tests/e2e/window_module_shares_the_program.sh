#!/usr/bin/env bash
# The window module holds only what the window adds: every function and global it defines is one that libcurbside.so
# (the engine and the game, shared with the executable) does not, so no file is linked twice and no global exists in
# two copies.
#
#   window_module_shares_the_program.sh LIBCURBSIDE MODULE
set -euo pipefail
program=$1 module=$2
# Strong definitions only: inline functions and templates (weak) are emitted wherever they are used.
defined() { nm -D --defined-only "$1" | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sort -u; }
program_symbols=$(defined "$program")
module_symbols=$(defined "$module")
if [ -z "$program_symbols" ] || [ -z "$module_symbols" ]; then
  echo "no symbols read from $program or $module" >&2
  exit 1
fi
twice=$(comm -12 <(echo "$program_symbols") <(echo "$module_symbols"))
if [ -n "$twice" ]; then
  echo "defined both in $program and in $module ($(wc -l <<<"$twice") symbols), e.g.:" >&2
  head -n 10 <<<"$twice" | c++filt >&2
  exit 1
fi
