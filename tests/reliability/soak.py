#!/usr/bin/env python3
"""Plays many game hours headless with the autoplay bot and prints, at intervals of game time, the
memory (resident and peak) and the wall time per frame, so that growth in long play shows.

  tests/reliability/soak.py --hours 24                      # the asan build, the default
  tests/reliability/soak.py --hours 24 --binary build/release/bellhop

Exit status 0 when the game ends normally and printed no sanitizer report."""
import argparse
import os
import re
import resource
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRESS = re.compile(r"^bellhop: frame (\d+), ([0-9.e+]+) game seconds")
REPORT = re.compile(r"(ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer)")


def memory_kb(pid):
    values = {}
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                key, _, rest = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    values[key] = int(rest.split()[0])
    except OSError:
        pass
    return values.get("VmRSS", 0), values.get("VmHWM", 0)


def cpu_seconds(pid):
    """User and system time of the process: the time per frame that other work on the machine does
    not blur."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except (OSError, IndexError, ValueError):
        return 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--hours", type=float, default=24.0, help="game hours to play")
    parser.add_argument("--every", type=float, default=60.0, help="game minutes between lines")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/asan/bellhop"))
    parser.add_argument("--seed", type=int, default=1)
    args, extra = parser.parse_known_args()

    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    with tempfile.TemporaryDirectory(prefix="bellhop-soak-") as data:
        command = [args.binary, "--headless", "--autoplay", "--quiet", "--progress", "--seed", str(args.seed),
                   "--game-seconds", str(args.hours * 3600), "--data-dir", data,
                   "--report", os.path.join(data, "report.json")] + extra
        print("soak:", " ".join(command), flush=True)
        game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
        print(f"{'game h':>7} {'frames':>10} {'wall s':>8} {'ms/frame':>9} {'fps':>8} {'cpu ms/frame':>12} "
              f"{'RSS MB':>8} {'peak MB':>8}")
        start = time.monotonic()
        next_line = args.every * 60
        last_wall, last_frames, last_cpu = start, 0, 0.0
        reports = []
        for line in game.stdout:
            match = PROGRESS.match(line)
            if not match:
                if REPORT.search(line):
                    reports.append(line.rstrip())
                if not line.startswith("bellhop: "):
                    sys.stdout.write(line)
                continue
            frames, seconds = int(match.group(1)), float(match.group(2))
            if seconds + 1e-6 < next_line:
                continue
            next_line += args.every * 60
            now = time.monotonic()
            cpu = cpu_seconds(game.pid)
            rss, peak = memory_kb(game.pid)
            count = max(1, frames - last_frames)
            ms = (now - last_wall) * 1000.0 / count
            cpu_ms = (cpu - last_cpu) * 1000.0 / count
            print(f"{seconds / 3600:7.2f} {frames:10d} {now - start:8.0f} {ms:9.4f} {1000.0 / ms if ms else 0:8.0f} "
                  f"{cpu_ms:12.4f} {rss / 1024:8.1f} {peak / 1024:8.1f}", flush=True)
            last_wall, last_frames, last_cpu = now, frames, cpu
        status = game.wait()
    # The game has gone, so /proc no longer has it: its peak comes from the kernel's account.
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    print(f"soak: exit status {status}, peak RSS {peak / 1024:.1f} MB at the end, "
          f"{len(reports)} sanitizer report lines")
    for line in reports[:20]:
        print("  " + line)
    return 0 if status == 0 and not reports else 1


if __name__ == "__main__":
    sys.exit(main())
