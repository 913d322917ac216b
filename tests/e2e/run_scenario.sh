#!/usr/bin/env bash
# Runs one scenario on the real executable, headless, from a fresh temporary data folder, and passes on its verdict.
#
#   run_scenario.sh CURBSIDE ASSETS SCENARIO [--seed PREFERENCES] [--online] [--same-twice]
#
#   --seed PREFERENCES  copies a preferences file into the fresh folder first: a player who has come that far
#   --online            lets the simulated ad service reach its network (runs are --offline otherwise)
#   --same-twice        runs the scenario twice, each time from a fresh folder, and fails unless both runs print the
#                       same "hash = " lines: the same inputs must end the same way
#
# Each run prints its game time, its wall time and their ratio. The data folder is removed afterwards, whatever
# the outcome.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 CURBSIDE ASSETS SCENARIO [--seed PREFERENCES] [--online] [--same-twice]" >&2
  exit 2
fi
curbside=$1 assets=$2 scenario=$3
shift 3
seed="" network=(--offline) twice=0
while [ $# -gt 0 ]; do
  case $1 in
    --seed) seed=$2; shift 2 ;;
    --online) network=(); shift ;;
    --same-twice) twice=1; shift ;;
    *) echo "$0: unknown option $1" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_once NAME: one run in $work/NAME, its console in $work/NAME.log; returns the run's exit code.
run_once() {
  local data="$work/$1" log="$work/$1.log" status=0 start end
  mkdir -p "$data"
  if [ -n "$seed" ]; then cp "$seed" "$data/preferences.json"; fi
  start=$(date +%s.%N)
  "$curbside" --headless "${network[@]}" --assets "$assets" --data-dir "$data" --scenario "$scenario" >"$log" 2>&1 ||
    status=$?
  end=$(date +%s.%N)
  cat "$log"
  awk -v start="$start" -v end="$end" '/^Headless run ended after/ { game = $(NF-4); sub(/\(/, "", game) }
    END { wall = end - start; if (wall <= 0) wall = 1e-6;
          printf "e2e timing: %.1f s of game time in %.2f s of wall time (%.0f x real time)\n", game, wall, game / wall }' \
    "$log"
  return "$status"
}

run_once first
if [ "$twice" -eq 1 ]; then
  run_once second
  grep -F "hash = " "$work/first.log" >"$work/first.hashes" || true
  grep -F "hash = " "$work/second.log" >"$work/second.hashes" || true
  if [ ! -s "$work/first.hashes" ]; then
    echo "e2e: the scenario printed no hash" >&2
    exit 1
  fi
  if ! cmp -s "$work/first.hashes" "$work/second.hashes"; then
    echo "e2e: the two runs ended differently:" >&2
    diff "$work/first.hashes" "$work/second.hashes" >&2 || true
    exit 1
  fi
  echo "e2e: both runs ended alike: $(tr '\n' ' ' <"$work/first.hashes")"
fi
