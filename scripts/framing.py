#!/usr/bin/env python3
"""How well the battle camera frames the fight.

Plays headless autoplay battles (or reads traces given with --traces) and counts, over the state
lines written before the fight's end, the share in which the heads and torsos of the player's
fighter and of the current (living) enemy lie inside the safe area.

  scripts/framing.py                          # the five maps x levels 1, 8, 15 of Normal x seeds 1-3
  scripts/framing.py --size 2400x1080 --maps 1 2 --levels 8 --seeds 1
  scripts/framing.py --traces a.jsonl b.jsonl
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile


def framed_share(lines):
    """(framed, total) over the state lines before the first OnEndGame."""
    framed = total = 0
    for line in lines:
        entry = json.loads(line)
        if entry.get("kind") == "event" and entry.get("name") == "OnEndGame":
            break
        if entry.get("kind") != "state" or entry.get("name") != "battle":
            continue
        payload = entry["payload"]
        if payload.get("held", False):  # the game stands still under a panel or sponsor card
            continue
        x0, y0, x1, y1 = payload["safe"]
        fighters = [f for f in payload["fighters"] if f["alive"]]
        if not any(f["side"] == "player" for f in fighters):
            continue
        total += 1
        inside = all(x0 <= p[0] <= x1 and y0 <= p[1] <= y1 for f in fighters for p in (f["head"], f["torso"]))
        framed += inside
    return framed, total


def run_fight(binary, level, seed, size, seconds, workdir):
    name = f"{level.replace('/', '_')}_s{seed}"
    trace = os.path.join(workdir, name + ".jsonl")
    args = [binary, "--headless", "--scene", "Main", "--level", level, "--autoplay", "--seed", str(seed),
            "--seconds", str(seconds), "--profile", os.path.join(workdir, name + ".db"), "--trace", trace]
    if size:
        args += ["--size", size]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(trace) as f:
        return name, framed_share(f)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "ragfight"))
    parser.add_argument("--maps", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    parser.add_argument("--levels", type=int, nargs="+", default=[1, 8, 15])
    parser.add_argument("--mode", default="Normal")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--size", default="", help="WIDTHxHEIGHT of the headless frames")
    parser.add_argument("--seconds", type=float, default=240)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--traces", nargs="*", help="measure these traces instead of playing")
    options = parser.parse_args()

    results = []
    if options.traces:
        for path in options.traces:
            with open(path) as f:
                results.append((path, framed_share(f)))
    else:
        with tempfile.TemporaryDirectory() as workdir, concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            jobs = [pool.submit(run_fight, options.binary, f"map{m}/{options.mode}/{l}", s, options.size,
                                options.seconds, workdir)
                    for m in options.maps for l in options.levels for s in options.seeds]
            results = [job.result() for job in jobs]
    framed = sum(r[1][0] for r in results)
    total = sum(r[1][1] for r in results)
    for name, (f, t) in results:
        print(f"{name:32} {f:4}/{t:<4} {100.0 * f / t if t else 0:6.1f} %")
    print(f"{'all':32} {framed:4}/{total:<4} {100.0 * framed / total if total else 0:6.1f} %")
    return 0


if __name__ == "__main__":
    sys.exit(main())
