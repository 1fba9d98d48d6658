#!/usr/bin/env python3
"""Kill test: the autoplay bot plays on one profile, the game is killed with SIGKILL at a random
instant, and each time the store is checked (the file is sound, every value in its range), the
game restarts from it without an error, and nothing saved went backwards (hotel levels, progress,
purchases, place levels, watched ads).

  tests/reliability/kill_test.py --rounds 5               # the short run of tools/test
  tests/reliability/kill_test.py --rounds 200             # the long run

Exit status 0 when every round passed."""
import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Values that only grow in play, by key prefix.
GROWING = ("HotelLvl", "HotelProgress", "IsPurchased", "Lvl", "watch_ads_times")


def read_store(file):
    db = sqlite3.connect(file)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = dict(db.execute("SELECT key, value FROM entries").fetchall())
    finally:
        db.close()
    return check, rows


def problems_in(rows):
    found = []
    text = rows.get("model")
    if text is not None:
        try:
            model = json.loads(text)
            if not isinstance(model, dict):
                found.append("model is not an object")
            elif not isinstance(model.get("Cash"), int) or model["Cash"] < 0:
                found.append(f"model Cash {model.get('Cash')!r} is not a whole amount of at least 0")
        except ValueError as error:
            found.append(f"model is not JSON: {error}")
    for key, value in rows.items():
        if key.startswith("Cash") and not (isinstance(value, str) and re.fullmatch(r"\d+", value)):
            found.append(f"{key} = {value!r} is not a whole amount of at least 0")
        if key.startswith("HotelLvl") and not (isinstance(value, int) and value >= 1):
            found.append(f"{key} = {value!r} is below 1")
        if key.startswith("HotelProgress") and not (isinstance(value, int) and value >= 0):
            found.append(f"{key} = {value!r} is below 0")
    return found


def went_back(before, after):
    found = []
    for key, value in before.items():
        if not key.startswith(GROWING):
            continue
        if key not in after:
            found.append(f"{key} was {value!r} and is gone")
        elif isinstance(value, int) and isinstance(after[key], int) and after[key] < value:
            found.append(f"{key} went back from {value} to {after[key]}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/dev/bellhop"))
    parser.add_argument("--seed", type=int, default=1, help="seed of the kill instants and of the games")
    parser.add_argument("--longest", type=float, default=3.0, help="latest kill, in wall seconds after start")
    parser.add_argument("--restart-frames", type=int, default=120)
    parser.add_argument("--profile-rounds", type=int, default=20,
                        help="rounds on one profile before a new one begins, so kills land in every phase of play")
    parser.add_argument("--assets", help="assets folder (default: the one the game was built with)")
    args = parser.parse_args()

    chance = random.Random(args.seed)
    assets = ["--assets", args.assets] if args.assets else []
    failures = 0
    with tempfile.TemporaryDirectory(prefix="bellhop-kill-") as data:
        store = os.path.join(data, "bellhop.sqlite")
        report = os.path.join(data, "restart.json")
        saved = {}
        for round_number in range(1, args.rounds + 1):
            if round_number > 1 and (round_number - 1) % args.profile_rounds == 0:
                for name in os.listdir(data):
                    path = os.path.join(data, name)
                    shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
                saved = {}
                print(f"a new profile from round {round_number}", flush=True)
            delay = chance.uniform(0.05, args.longest)
            game = subprocess.Popen([args.binary, "--headless", "--autoplay", "--quiet", "--data-dir", data,
                                     "--seed", str(args.seed + round_number)] + assets,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            time.sleep(delay)
            ended_early = game.poll() is not None
            game.send_signal(signal.SIGKILL)
            _, errors = game.communicate()
            found = []
            if ended_early:
                found.append(f"the game ended by itself with status {game.returncode}: {errors.strip()[-500:]}")

            if os.path.exists(store):
                check, rows = read_store(store)
                if check != "ok":
                    found.append(f"integrity check: {check}")
                found += problems_in(rows)
                found += went_back(saved, rows)
            else:
                rows = {}

            restart = subprocess.run([args.binary, "--headless", "--quiet", "--data-dir", data,
                                      "--frames", str(args.restart_frames), "--report", report] + assets,
                                     capture_output=True, text=True)
            if restart.returncode != 0:
                found.append(f"restart ended with status {restart.returncode}: {restart.stderr.strip()[-500:]}")
            else:
                with open(report) as file:
                    errors = json.load(file).get("errors", 0)
                if errors:
                    found.append(f"restart logged {errors} errors: {restart.stderr.strip()[-500:]}")
                _, after = read_store(store)
                found += [f"after the restart: {p}" for p in went_back(rows, after)]
                rows = after

            level = {k: v for k, v in rows.items() if k.startswith(("HotelLvl", "HotelProgress"))}
            status = "ok" if not found else "FAILED"
            print(f"round {round_number:4d}: killed after {delay:4.2f} s, {len(rows):3d} keys, "
                  f"{json.dumps(level, sort_keys=True)}: {status}", flush=True)
            for problem in found:
                print(f"    {problem}", flush=True)
            failures += bool(found)
            saved = rows
    print(f"kill test: {args.rounds} rounds, {failures} failures")
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
