#!/usr/bin/env python3
"""The performance suite: fixed scenarios on the release build, each figure against its goal.

    bench/suite.py                       # the table for build/release (built when missing)
    bench/suite.py --compare OTHER/bellhop   # the same scenarios on a second build, in the same minutes,
                                         # with the ratio of each figure (this build / the other)
    bench/suite.py --quick               # fewer runs, no window (a smoke check of the suite itself)

Instruction counts come from callgrind: exact and repeatable on any machine, whatever its load.
Times are medians of several runs and move with the machine's load. Not a test: never part of
tools/test.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def run(command, **kwargs):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kwargs)


def build_release():
    binary = ROOT / "build" / "release" / "bellhop"
    if not binary.exists():
        print("suite: building the release game", flush=True)
        subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", "--preset", "release", "-j", str(os.cpu_count() or 2)], cwd=ROOT,
                       check=True, stdout=subprocess.DEVNULL)
    return binary


class Game:
    """One build of the game with a scratch folder and the hotel-1 save with every area bought."""

    def __init__(self, binary, scratch, runs):
        self.binary = Path(binary).resolve()
        self.scratch = Path(scratch)
        self.runs = runs
        self.full = self.scratch / "full"
        report = self.scratch / "full.json"
        run([str(self.binary), "--headless", "--autoplay", "--quiet", "--seed", "1", "--game-seconds", "5400",
             "--data-dir", str(self.full), "--report", str(report)])
        # A build whose bot buys the elevator within that time is in a later hotel by then: its save
        # is played again up to just before that purchase, with hotel 1 bought in full.
        log = json.loads(report.read_text()).get("purchase_log", [])
        rides = [p["s"] for p in log if p.get("type") == "Elevator" and p.get("hotel") == 1]
        if rides:
            shutil.rmtree(self.full)
            run([str(self.binary), "--headless", "--autoplay", "--quiet", "--seed", "1", "--game-seconds",
                 str(max(1.0, min(rides) - 5.0)), "--data-dir", str(self.full), "--report", str(report)])
        facts = json.loads(report.read_text())
        print(f"suite: the full-hotel save: hotel {facts.get('hotel')}, level {facts.get('hotel_level')}, "
              f"purchases {facts.get('purchases')}", flush=True)

    def fresh_copy(self, name, source=None):
        target = self.scratch / name
        shutil.rmtree(target, ignore_errors=True)
        if source:
            shutil.copytree(source, target)
        return target

    def headless(self, data, frames=None, extra=(), report=None):
        command = [str(self.binary), "--headless", "--quiet", "--data-dir", str(data), *extra]
        if frames:
            command += ["--frames", str(frames)]
        if report:
            command += ["--report", str(report)]
        started = time.perf_counter()
        done = run(command)
        if done.returncode != 0:
            raise RuntimeError(f"{' '.join(command)}: exit {done.returncode}\n{done.stdout[-800:]}")
        return time.perf_counter() - started

    def instructions(self, data_source, frames, extra=()):
        data = self.fresh_copy("cg-data", data_source)
        out = self.scratch / "cg.out"
        command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", str(self.binary), "--headless",
                   "--quiet", "--data-dir", str(data), "--frames", str(frames), *extra]
        done = run(command)
        match = re.search(r"Collected : (\d+)", done.stdout)
        if not match:
            raise RuntimeError("callgrind gave no count:\n" + done.stdout[-800:])
        return int(match.group(1))

    def per_frame(self, data_source, extra=(), short=600, long=3600):
        """Microseconds and instructions of one frame: the difference of a long and a short run."""
        times = []
        for _ in range(self.runs):
            a = self.headless(self.fresh_copy("t", data_source), short, extra)
            b = self.headless(self.fresh_copy("t", data_source), long, extra)
            times.append((b - a) / (long - short) * 1e6)
        counts = (self.instructions(data_source, long, extra) - self.instructions(data_source, short, extra))
        return statistics.median(times), counts / (long - short)

    def new_save(self, seconds):
        """Frames per second of a new save played by the bot for `seconds` game-seconds."""
        figures = []
        for _ in range(self.runs):
            report = self.scratch / "r.json"
            wall = self.headless(self.fresh_copy("new"), extra=("--autoplay", "--seed", "1", "--game-seconds",
                                                                 str(seconds)), report=report)
            frames = json.loads(report.read_text())["frames"]
            figures.append(frames / wall)
        return statistics.median(figures)

    def storage(self, seconds):
        """The report's figures for each frame's commit in a new save played `seconds` game-seconds
        (the run with the most commits over 2 ms of several), or None when the build reports none."""
        found = []
        for _ in range(self.runs):
            report = self.scratch / "st.json"
            self.headless(self.fresh_copy("st"), extra=("--autoplay", "--seed", "1", "--game-seconds", str(seconds)),
                          report=report)
            timing = json.loads(report.read_text()).get("timing")
            if not timing:
                return None
            found.append(timing)
        found.sort(key=lambda t: (t["store_commits_over_2ms"], t["store_commit_ms_max"]))
        return found[len(found) // 2], found[-1]

    def startup(self):
        """Milliseconds and instructions from process start to the play state (two frames)."""
        times = [self.headless(self.fresh_copy("s"), 2) * 1000 for _ in range(max(5, self.runs))]
        return statistics.median(times), self.instructions(None, 2)

    def window(self):
        """The window's frame time at 540x960 with every area bought (offscreen software GL)."""
        figures = []
        first = []
        for _ in range(self.runs):
            data = self.fresh_copy("w", self.full)
            report = self.scratch / "w.json"
            env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
            done = run([str(self.binary), "--quiet", "--timing", "--frames", "300", "--window", "540x960",
                        "--data-dir", str(data), "--report", str(report)], env=env)
            if done.returncode != 0:
                return None, None
            r = json.loads(report.read_text())
            figures.append(r["frame_ms_median"])
            first.append(r["first_frame_ms"])
        return statistics.median(figures), statistics.median(first)


def bench_binary(game_binary):
    candidate = Path(game_binary).resolve().parent / "bellhop_bench"
    return candidate if candidate.exists() else None


def crowd_stress(bench):
    """Microseconds per frame of 200 walking characters, from the navigation benchmark."""
    if not bench:
        return None
    done = run([str(bench), "--benchmark_filter=BM_CrowdStepWalkingAgents/200$", "--benchmark_repetitions=5",
                "--benchmark_report_aggregates_only=true", "--benchmark_format=json"])
    try:
        data = json.loads(done.stdout[done.stdout.index("{"):])
    except ValueError:
        return None
    for b in data.get("benchmarks", []):
        if b.get("aggregate_name") == "median":
            return b["real_time"] if b.get("time_unit") == "us" else b["real_time"] / 1000.0
    return None


def store_commits(bench):
    """Commit latency percentiles of the store benchmark (microseconds), when the build has it."""
    if not bench:
        return None
    listing = run([str(bench), "--benchmark_list_tests=true"]).stdout.split()
    names = [n for n in listing if "Commit" in n or "Save" in n]
    if not names:
        return None
    done = run([str(bench), f"--benchmark_filter=^{names[0]}$", "--benchmark_repetitions=9",
                "--benchmark_format=json"])
    try:
        data = json.loads(done.stdout[done.stdout.index("{"):])
    except ValueError:
        return None
    def us(b):
        return b["real_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}.get(b.get("time_unit", "us"), 1.0)

    benchmarks = data.get("benchmarks", [])
    times = sorted(us(b) for b in benchmarks if b.get("run_type") == "iteration")
    if times:
        return names[0], times[len(times) // 2], times[-1]
    # A benchmark that reports its aggregates only: the median and the mean of the repetitions.
    by = {b.get("aggregate_name"): us(b) for b in benchmarks if b.get("run_type") == "aggregate"}
    if "median" not in by:
        return None
    return names[0], by["median"], by.get("mean", by["median"])


def store_tail(bench):
    """The counters of the benchmark that times every frame's commit over three seconds."""
    if not bench:
        return None
    name = "BM_StoreFrameCommitPercentiles"
    if name not in run([str(bench), "--benchmark_list_tests=true"]).stdout:
        return None
    done = run([str(bench), f"--benchmark_filter=^{name}", "--benchmark_format=json"])
    try:
        data = json.loads(done.stdout[done.stdout.index("{"):])
        return data["benchmarks"][0]
    except (ValueError, KeyError, IndexError):
        return None


def measure(binary, runs, quick):
    scratch = tempfile.mkdtemp(prefix="bellhop-suite-")
    try:
        game = Game(binary, scratch, runs)
        bench = bench_binary(binary)
        figures = {}
        print(f"suite: {binary}: full hotel idle", flush=True)
        figures["idle"] = game.per_frame(game.full)
        print("suite: full hotel with autoplay", flush=True)
        figures["autoplay"] = game.per_frame(game.full, ("--autoplay", "--seed", "1"))
        print("suite: a new save for 1200 game-seconds", flush=True)
        figures["newsave"] = game.new_save(1200)
        print("suite: storage in a 2400 s autoplay run", flush=True)
        figures["storage"] = game.storage(2400)
        print("suite: start-up", flush=True)
        figures["startup"] = game.startup()
        print("suite: 200 walking characters", flush=True)
        figures["stress"] = crowd_stress(bench)
        figures["store"] = store_commits(bench)
        figures["store_tail"] = store_tail(bench)
        if not quick:
            print("suite: window frame", flush=True)
            figures["window"] = game.window()
        return figures
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def rows_of(f):
    """(figure, goal, measured text, number for ratios, verdict)."""
    rows = []
    us, instr = f["idle"]
    rows.append(("game logic per frame, hotel 1 fully bought, no autoplay", "<= 20 us",
                 f"{us:.1f} us, {instr / 1000:.1f} k instructions", us, us <= 20))
    us, instr = f["autoplay"]
    rows.append(("the same with the bot playing", "-", f"{us:.1f} us, {instr / 1000:.1f} k instructions", us, None))
    rows.append(("a new save played 1200 game-seconds", "many thousands fps", f"{f['newsave']:.0f} frames/s",
                 f["newsave"], f["newsave"] >= 5000))
    if f["stress"] is not None:
        rows.append(("200 walking characters (crowd step per frame)", "<= 300 us", f"{f['stress']:.0f} us",
                     f["stress"], f["stress"] <= 300))
        rows.append(("cost per walking character", "<= 1.5 us", f"{f['stress'] / 200:.2f} us", f["stress"] / 200,
                     f["stress"] / 200 <= 1.5))
    ms, instr = f["startup"]
    rows.append(("process start to the play state, headless", "<= 100 ms",
                 f"{ms:.0f} ms, {instr / 1e6:.0f} M instructions", ms, ms <= 100))
    if f.get("window") and f["window"][0] is not None:
        frame, first = f["window"]
        rows.append(("window frame, 540x960, offscreen software GL, full hotel", "<= 4 ms", f"{frame:.2f} ms",
                     frame, frame <= 4))
        rows.append(("process start to the first window frame", "<= 300 ms", f"{first:.0f} ms", first, first <= 300))
    if f.get("storage"):
        median, worst = f["storage"]
        rows.append(("frames that save, 2400 s autoplay (report timing; median run, worst run)",
                     "no frame over 2 ms from storage",
                     f"{median['store_commits']} commits, p99 {median['store_commit_us_p99']:.0f} us, "
                     f"max {median['store_commit_ms_max']:.2f} ms, {median['store_commits_over_2ms']} over 2 ms; "
                     f"worst run max {worst['store_commit_ms_max']:.2f} ms, {worst['store_commits_over_2ms']} over 2 ms",
                     median["store_commit_ms_max"], median["store_commits_over_2ms"] == 0))
    if f.get("store_tail"):
        t = f["store_tail"]
        rows.append(("frame commits for 3 s back to back, checkpoints included (benchmark)",
                     "no commit over 2 ms of its own work",
                     f"p99 {t['p99_us']:.0f} us, p99.9 {t['p999_us']:.0f} us, max {t['max_us'] / 1000:.2f} ms wall, "
                     f"max {t['max_cpu_us'] / 1000:.2f} ms CPU, {t['over_2ms']:.0f} over 2 ms "
                     f"({t['over_2ms_waiting']:.0f} of them waiting, not working)",
                     t["max_cpu_us"] / 1000, t["max_cpu_us"] <= 2000))
    if f.get("store"):
        name, median, worst = f["store"]
        rows.append((f"one committed save ({name})", "<= 50 us median",
                     f"{median:.1f} us median, {worst:.1f} us worst (or mean of the repetitions)",
                     median, median <= 50))
    return rows


def verdict(ok):
    return "-" if ok is None else ("met" if ok else "NOT met")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", help="the game build (default build/release/bellhop, built when missing)")
    parser.add_argument("--compare", metavar="OTHER", help="a second game build, run on the same scenarios")
    parser.add_argument("--runs", type=int, default=5, help="runs behind each median (default 5)")
    parser.add_argument("--quick", action="store_true", help="3 runs, no window")
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        sys.exit("suite: valgrind is needed for the instruction counts")
    runs = 3 if args.quick else args.runs
    binary = Path(args.binary) if args.binary else build_release()
    mine = rows_of(measure(binary, runs, args.quick))
    theirs = rows_of(measure(Path(args.compare), runs, args.quick)) if args.compare else None

    print()
    if theirs:
        print(f"| figure | goal | {binary} | verdict | {args.compare} | verdict | ratio |")
        print("|---|---|---|---|---|---|---|")
        other = {r[0]: r for r in theirs}
        for name, goal, text, value, ok in mine:
            o = other.get(name)
            ratio = f"{value / o[3]:.2f}" if o and o[3] else "-"
            print(f"| {name} | {goal} | {text} | {verdict(ok)} | {o[2] if o else '-'} | "
                  f"{verdict(o[4]) if o else '-'} | {ratio} |")
    else:
        print("| figure | goal | measured | verdict |")
        print("|---|---|---|---|")
        for name, goal, text, _, ok in mine:
            print(f"| {name} | {goal} | {text} | {verdict(ok)} |")


if __name__ == "__main__":
    main()
