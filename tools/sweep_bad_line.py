#!/usr/bin/env python3
"""Plays online matches in real time over ENet through a bad line with `quillory-sim play online --enet`, and tells who
was sent out and why, how long a dropout held up the calls, and whether every player's coins follow the payout table.

Each match takes as long as it would on a phone, some 6 minutes with two seats and 20 with four, so the matches run
side by side; they mostly wait, so many fit on one machine. Run by hand, not in CI, after a build:

    tools/sweep_bad_line.py dropouts --seconds 3 5 9 12 --seats 2 4 --seeds 3
    tools/sweep_bad_line.py line --minutes 100

`dropouts` gives one device of each match (a different one for each seed) a 60 ms line each way that drops out for the
given seconds a minute into the match, just before one of its calls. `line` plays matches on a line of 250 +- 50 ms each
way that loses 3% and repeats 1%, until the client-minutes are played. Prints each match's line as it comes, then a
JSON line a case.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sweep_online_coins import expected_coins  # noqa: E402

DROPOUT_AFTER_SECONDS = 60
DROPOUT_ONE_WAY_MS = 60
LINE = {"one-way": 250, "jitter": 50, "loss": 3, "duplication": 1}
FRAMES_A_SECOND = 60


def play(sim, options):
    command = [sim, "play", "online", "--enet"] + [f"--{key}={value}" for key, value in options.items()]
    command = [part.removesuffix("=True") for part in command]
    run = subprocess.run(command, capture_output=True, text=True)
    lines = run.stdout.splitlines()
    if run.returncode != 0 or not lines:
        return options, None, run.stderr.strip() or f"exit status {run.returncode}"
    return options, json.loads(lines[-1]), None


def dropout_runs(arguments):
    for seconds in arguments.seconds:
        for seats in arguments.seats:
            for seed in range(arguments.first, arguments.first + arguments.seeds):
                yield (seconds, seats), {"seats": seats, "seed": seed, "one-way": DROPOUT_ONE_WAY_MS,
                                         "dropout": seconds, "dropout-after": DROPOUT_AFTER_SECONDS,
                                         "dropout-at-call": True, "dropout-seat": 1 + seed % seats}


def line_runs(arguments):
    # Two to four seats in turn, which make some 60 client-minutes every three matches.
    matches = 3 * int(arguments.minutes / 60 + 1)
    for seed in range(arguments.first, arguments.first + matches):
        yield ("line",), dict(LINE, seats=2 + seed % 3, seed=seed)


def tally(end, totals):
    devices = end["devices"]
    totals["matches"] += 1
    totals["client_minutes"] += len(devices) * end["frames"] / FRAMES_A_SECOND / 60
    totals["late_ms_most"] = max(totals["late_ms_most"], end["late_ms_most"])
    for device in devices:
        totals["devices"] += 1
        if device["left"]:
            totals["left"][device["left_because"]] += 1
        if device["coins_after"] != expected_coins(device):
            totals["wrong_coins"] += 1
    for dropout in end["dropouts"]:
        for seat in dropout["seats"]:
            left = next(device["left"] for device in devices if device["colour"] == seat["colour"])
            totals["dropped_left" if left else "dropped_stayed"] += 1
            if seat["calls_during"] > 0:
                totals["held_calls"] += 1
                totals["heard_by_ms"] += [ms for ms in seat["heard_by_ms"].values() if ms is not None]
            if seat["heard_room_ms"] is not None:
                totals["heard_room_ms"].append(seat["heard_room_ms"])
            totals["left_seen_by_s"] += [ms / 1000 for ms in seat.get("left_seen_by_ms", {}).values()]


def spread(values):
    if not values:
        return None
    values = sorted(values)
    return {"min": values[0], "median": statistics.median(values), "max": values[-1]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", default=os.path.join(os.path.dirname(__file__), "..", "build", "quillory-sim"))
    parser.add_argument("--first", type=int, default=1, help="the first seed")
    parser.add_argument("--jobs", type=int, default=24, help="matches played at once")
    kinds = parser.add_subparsers(dest="kind", required=True)
    dropouts = kinds.add_parser("dropouts", help="a line that drops out once in mid-match")
    dropouts.add_argument("--seconds", type=float, nargs="+", default=[3, 5, 9, 12])
    dropouts.add_argument("--seats", type=int, nargs="+", default=[2, 4])
    dropouts.add_argument("--seeds", type=int, default=3)
    line = kinds.add_parser("line", help="a slow line that loses and repeats")
    line.add_argument("--minutes", type=float, default=100, help="client-minutes to play at least")
    arguments = parser.parse_args()

    runs = list((dropout_runs if arguments.kind == "dropouts" else line_runs)(arguments))
    cases = collections.defaultdict(lambda: {
        "matches": 0, "failed": 0, "client_minutes": 0.0, "late_ms_most": 0, "devices": 0,
        "left": collections.Counter(), "wrong_coins": 0, "dropped_stayed": 0, "dropped_left": 0, "held_calls": 0,
        "heard_by_ms": [], "heard_room_ms": [], "left_seen_by_s": []})
    failed = False
    # A copy, with the server beside it, so that a build while the sweep runs changes nothing under it.
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        here = os.path.dirname(os.path.abspath(arguments.sim))
        sim = shutil.copy(arguments.sim, folder)
        shutil.copy(os.path.join(here, "quillory-server"), folder)
        for beside in ("assets", "generated"):
            if os.path.exists(os.path.join(here, beside)):
                os.symlink(os.path.join(here, beside), os.path.join(folder, beside))
        futures = {pool.submit(play, sim, options): case for case, options in runs}
        for future in concurrent.futures.as_completed(futures):
            options, end, failure = future.result()
            totals = cases[futures[future]]
            if failure:
                totals["failed"] += 1
                failed = True
                print(json.dumps({"failed": options, "error": failure.splitlines()[-1]}), flush=True)
                continue
            print(json.dumps({"options": options, "end": end}), flush=True)
            tally(end, totals)
    for case, totals in sorted(cases.items()):
        totals["client_minutes"] = round(totals["client_minutes"], 1)
        for key in ("heard_by_ms", "heard_room_ms", "left_seen_by_s"):
            totals[key] = spread(totals[key])
        print(json.dumps({"case": case, **totals}), flush=True)
    return 1 if failed or any(totals["wrong_coins"] for totals in cases.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
