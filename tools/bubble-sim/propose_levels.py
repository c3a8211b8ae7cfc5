#!/usr/bin/env python3
"""Proposes move counts and star scores from a bubble-sim verification (standard library only).

usage: bubble-sim --verify --runs 20 ... > verify.jsonl
       propose_levels.py verify.jsonl > proposal.md

A verification run with --extra-moves N shows how many throws the runs that ran out would have
needed, so counts above the shipped one can be proposed too.

Target bot win rate per level: a saw-tooth over the worlds of 10 levels. Each world starts easier
than the last one ended and ends harder than it starts; the hardest levels stay at one run in five.
The proposed move count is the smallest with which the bot's runs would still reach the target
(a run that won in s shots wins with any count >= s); the star scores come from the spread of the
projected winning scores (each bubble not thrown is worth 500 at the end): one star at the 10th
percentile, two at the median, three at the 90th (a very good run).
"""
import json
import math
import sys

LEVELS_PER_WORLD = 10  # as the level files are named: Level_<world>_<stage>
BONUS_PER_BUBBLE = 500
MIN_MOVES = 5


def target_rate(level):
    world, stage = divmod(level - 1, LEVELS_PER_WORLD)
    start = 1.00 - 0.01 * world
    end = 0.90 - 0.024 * world
    return start - (start - end) * stage / (LEVELS_PER_WORLD - 1)


def percentile(sorted_values, pct):
    if not sorted_values:
        return 0
    rank = max(1, math.ceil(pct * len(sorted_values) / 100))
    return sorted_values[min(rank, len(sorted_values)) - 1]


def round_to(value, step=50):
    return int(step * round(value / step))


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    runs, levels, extra, noise = {}, {}, 0, 0
    with open(sys.argv[1]) as f:
        for line in f:
            e = json.loads(line)
            if e.get("event") == "run":
                runs.setdefault(e["level"], []).append(e)
            elif e.get("event") == "level":
                levels[e["level"]] = e
            elif e.get("event") == "verify":
                extra = e.get("extraMoves", 0)
                noise = e.get("aimNoise", 0)
    print("Proposed from %d runs a level of the greedy bot with an aim spread of %g degrees and %d bubbles"
          " added to every level.\n" % (max((len(r) for r in runs.values()), default=0), noise, extra))
    print("| level | target | moves now | moves | projected win | stars now | stars | note |")
    print("|---:|---:|---:|---:|---:|---|---|---|")
    for level in sorted(levels):
        info, rs = levels[level], runs.get(level, [])
        played = info["moves"]  # the level's count plus the bubbles the verification added
        moves = played - extra
        if "error" in info or not rs:
            print("| %d | | %d | | | | | unplayable |" % (level, moves))
            continue
        target = target_rate(level)
        won = sorted(r["shots"] for r in rs if r["result"] == "won")
        note = ""
        proposed = moves
        for m in range(MIN_MOVES, played + 1):
            if sum(1 for s in won if s <= m) >= target * len(rs) - 1e-9:
                proposed = m
                break
        else:
            note = "bot below target even with %d bubbles: ease the layout" % played
        wins = [r for r in rs if r["result"] == "won" and r["shots"] <= proposed]
        rate = len(wins) / len(rs)
        scores = sorted(r["score"] - BONUS_PER_BUBBLE * (played - proposed) for r in wins)
        stars = [round_to(percentile(scores, p)) for p in (10, 50, 90)]
        if not scores:
            stars = list(info["starScores"])  # never won: nothing to go by
        elif stars[0] >= stars[1] or stars[1] >= stars[2]:
            # A narrow spread (the bot plays a level the same way): keep the stars apart.
            stars = [stars[1] - 500, stars[1], stars[1] + 500]
            note = note or "narrow score spread"
        stars[0] = max(stars[0], 50)
        print("| %d | %.0f%% | %d | %d | %.0f%% | %s | %s | %s |" % (
            level, target * 100, moves, proposed, rate * 100, "/".join(map(str, info["starScores"])),
            "/".join(map(str, stars)), note))
    return 0


if __name__ == "__main__":
    sys.exit(main())
