#!/usr/bin/env python3
"""Plays many seeded online matches with `quillory-sim` and checks every player's coins against the payout table.

A player who stays to the result screen is paid by the winner list; one who goes before it, for a place already
reached, by the players at the start. Run by hand, not in CI, after a build:

    tools/sweep_online_coins.py --matches 2000 --delays 700 1000

Each delay plays the seeds from --first on; a seed picks two to four seats and a random or a friend room. Prints the
wrong balances and failed runs as they come, then one JSON line of totals. Exits 1 when anything was wrong.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

# What each place wins, by the number of players counted; the product is taken in single precision and cut to whole
# coins, so 700 at 1.05 pays 734.
MULTIPLIERS = {1: [1.8], 2: [1.8, 0], 3: [1.7, 0.5, 0], 4: [1.6, 1.05, 0.5, 0]}
# The simulator's own complaint when every player was sent out: no result to check, and no failure.
EVERYONE_SENT_OUT = "nobody has stayed to the result"


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def payout(bet, players, place):
    row = MULTIPLIERS.get(players, [])
    if not 1 <= place <= len(row):
        return 0
    return int(single(single(bet) * single(row[place - 1])))


def expected_coins(device):
    order = device["order"]
    place = order.index(device["colour"]) + 1 if device["colour"] in order else 0
    if device["left"]:
        players_at_start = device["players_at_start"]
        won = payout(device["bet"], players_at_start, place) if players_at_start >= 2 else 0
    else:
        won = payout(device["bet"], len(order), place)
    return device["coins_before"] - device["bet"] + won


def match_options(seed, delay):
    return {"seats": 2 + seed % 3, "room": ("random", "friend")[seed // 3 % 2], "delay": delay, "seed": seed}


def play(sim, options):
    command = [sim, "play", "online", "--chaos"] + [f"--{key}={value}" for key, value in options.items()]
    run = subprocess.run(command, capture_output=True, text=True)
    lines = run.stdout.splitlines()
    if run.returncode != 0:
        return options, None, run.stderr.strip() or f"exit status {run.returncode}"
    return options, json.loads(lines[-1]), None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", default=os.path.join(os.path.dirname(__file__), "..", "build", "quillory-sim"))
    parser.add_argument("--matches", type=int, default=2000, help="seeded matches at each delay")
    parser.add_argument("--first", type=int, default=1, help="the first seed")
    parser.add_argument("--delays", type=int, nargs="+", default=[700, 1000], help="the most milliseconds a message takes")
    parser.add_argument("--jobs", type=int, default=8, help="matches played at once")
    arguments = parser.parse_args()

    totals = {"matches": 0, "all_sent_out": 0, "failed_runs": 0, "stayers": 0, "wrong_stayers": 0, "leavers": 0,
              "wrong_leavers": 0}
    runs = [match_options(seed, delay) for delay in arguments.delays
            for seed in range(arguments.first, arguments.first + arguments.matches)]
    # A copy, so that a build while the sweep runs changes nothing under it.
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        here = os.path.dirname(os.path.abspath(arguments.sim))
        sim = shutil.copy(arguments.sim, folder)
        for beside in ("assets", "generated"):  # What the program finds next to itself in a build folder.
            if os.path.exists(os.path.join(here, beside)):
                os.symlink(os.path.join(here, beside), os.path.join(folder, beside))
        for options, end, failure in pool.map(lambda each: play(sim, each), runs):
            totals["matches"] += 1
            if failure:
                is_sent_out = EVERYONE_SENT_OUT in failure
                totals["all_sent_out" if is_sent_out else "failed_runs"] += 1
                if not is_sent_out:
                    print(json.dumps({"failed": options, "error": failure.splitlines()[-1]}), flush=True)
                continue
            for device in end["devices"]:
                kind = "leavers" if device["left"] else "stayers"
                totals[kind] += 1
                expected = expected_coins(device)
                if device["coins_after"] != expected:
                    totals["wrong_" + kind] += 1
                    print(json.dumps({"wrong": options, "expected": expected, "device": device}), flush=True)
    print(json.dumps(totals))
    return 1 if totals["failed_runs"] or totals["wrong_stayers"] or totals["wrong_leavers"] else 0


if __name__ == "__main__":
    sys.exit(main())
