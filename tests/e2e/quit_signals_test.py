#!/usr/bin/env python3
"""SIGTERM, SIGINT and SIGHUP end a headless run through the orderly quit: it saves and exits 0.

    quit_signals_test.py CURBSIDE ASSETS

The main menu gives a first launch its coin balance in memory only; the file holds it only if the quit saved.
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

curbside, assets = sys.argv[1:3]
for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.Popen([curbside, "--headless", "--offline", "--seconds", "100000", "--assets", assets,
                                "--data-dir", data], stdout=subprocess.PIPE, text=True)
        for line in run.stdout:
            if line.startswith("Headless run of"):
                break
        time.sleep(0.3)
        run.send_signal(number)
        try:
            rest, _ = run.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            run.kill()
            sys.exit(f"{number.name}: the run did not end")
        if run.returncode != 0 or f"Quitting on {number.name}" not in rest:
            sys.exit(f"{number.name}: exit code {run.returncode}, console:\n{rest}")
        with open(os.path.join(data, "preferences.json")) as file:
            if "currency" not in json.load(file):
                sys.exit(f"{number.name}: the quit did not save")
        print(f"{number.name}: saved and exited in order")
