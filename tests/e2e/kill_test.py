#!/usr/bin/env python3
"""Kills a headless run with SIGKILL while it saves, and checks what the next start finds.

    kill_test.py CURBSIDE ASSETS SCENARIO [TRIALS]

SCENARIO is replay_levels.scn: it completes level 1 four times, each completion paying 100 coins and saving them.
Each trial starts it from a fresh data folder and kills it at a random moment of its run; the next start of the game
on that folder must find the old or the new state: a preferences file that reads whole (never set aside as
unreadable) holding 0, 100, 200, 300 or 400 coins. Two more trials kill the run just after the first and after the
second completion was announced: the coins of that completion, the replayed level's too, are already on disk.
"""
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

curbside, assets, scenario = sys.argv[1:4]
trials = int(sys.argv[4]) if len(sys.argv) > 4 else 30
random.seed(20261225)


def game(data, *extra):
    return [curbside, "--headless", "--offline", "--assets", assets, "--data-dir", data, *extra]


def saved_coins(data):
    """The coins the next start finds, after checking that the start reads the file whole."""
    start = subprocess.run(game(data, "--seconds", "0.05"), capture_output=True, text=True, timeout=60)
    if start.returncode != 0 or "unreadable" in start.stdout:
        sys.exit(f"the start after a kill failed or set the file aside:\n{start.stdout}{start.stderr}")
    path = os.path.join(data, "preferences.json")
    if not os.path.exists(path):
        return 0.0
    with open(path) as file:
        entries = json.load(file)
    return entries.get("currency", {"float": 0.0})["float"]


def run_until(data, stop):
    """Starts the scenario and kills it when stop(elapsed, line) says so (or at its end); returns the lines seen."""
    run = subprocess.Popen(game(data, "--scenario", scenario), stdout=subprocess.PIPE, text=True)
    began, lines = time.monotonic(), []
    for line in run.stdout:
        lines.append(line)
        if stop(time.monotonic() - began, line):
            run.send_signal(signal.SIGKILL)
            break
    run.wait()
    return lines


# How long a whole run takes here, so the random kills spread over all of it.
with tempfile.TemporaryDirectory() as data:
    began = time.monotonic()
    lines = run_until(data, lambda elapsed, line: False)
    length = time.monotonic() - began
    if saved_coins(data) != 400.0:
        sys.exit("the uninterrupted run did not save 400 coins:\n" + "".join(lines[-20:]))

found = []
for trial in range(trials):
    moment = random.uniform(0.0, length)
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.Popen(game(data, "--scenario", scenario), stdout=subprocess.DEVNULL)
        time.sleep(moment)
        run.send_signal(signal.SIGKILL)
        run.wait()
        coins = saved_coins(data)
        if coins not in (0.0, 100.0, 200.0, 300.0, 400.0):
            sys.exit(f"trial {trial}: killed after {moment:.3f} s, the next start found {coins} coins")
        found.append(coins)

for completions in (1, 2):
    with tempfile.TemporaryDirectory() as data:
        seen = [0]

        def after_completion(elapsed, line):
            seen[0] += bool(re.search(r"\bLevel Complete\b", line))
            return seen[0] == completions

        run_until(data, after_completion)
        coins = saved_coins(data)
        if coins != 100.0 * completions:
            sys.exit(f"killed after completion {completions}: {coins} coins on disk, not {100 * completions}")

print(f"{trials} kills over a {length:.2f} s run, coins found: " +
      ", ".join(f"{c:.0f} x{found.count(c)}" for c in sorted(set(found))))
