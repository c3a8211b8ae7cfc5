#!/usr/bin/env python3
"""Writes the calibration table of tools/levelgen from bubble-sim verifications (standard library).

usage: bubble-sim --verify --runs 40 --aim-noise 2 --extra-moves 30 > spread.jsonl
       bubble-sim --verify --runs 20 --extra-moves 30 > aim.jsonl
       calibrate_levels.py spread.jsonl aim.jsonl tools/levelgen/CalibrationTable.inc > new.inc

The bot with a 2-degree aim spread stands in for a player; the bot with perfect aim must still win.
Target win rate of the spread bot per level: a saw-tooth over the worlds of 10 levels, each world
starting easier than the last one ended and ending harder than it starts, from 100% down to about
one run in three at the end of the game.
- moves: the smallest count with which the spread bot's runs reach the target and every run the
  perfect-aim bot won is still won (a run won in s throws is won with any count >= s), at least 10;
- stars: the lowest, the median and the 90th percentile of the spread bot's winning scores at that
  count (each bubble fewer at the end is 500 points fewer): one star for any win, three for a very
  good run;
- ease: a level that misses its target even with every bubble of the verification gets its layout
  eased one step more than the table given as the third argument had (see LevelDesigner); a level
  the spread bot still wins more than 15 points over its target with the fewest bubbles a level
  gets is made one step harder (easing taken back first, then up to two steps below 0).

A run with bubbles to spare does not always play like one at the count itself, so the table is
then corrected from verifications without added bubbles (the same seeds):

       calibrate_levels.py --adjust spread.jsonl aim.jsonl tools/levelgen/CalibrationTable.inc > new.inc

moves rise by 2 where the spread bot is more than 5 points under its target or the perfect-aim bot
loses more than one run in twenty, and fall by 1 where the spread bot is more than 10 points over and
the perfect-aim bot won every run; the star scores move by 500 a bubble with them.
"""
import json
import math
import re
import sys

LEVELS_PER_WORLD = 10
LEVEL_COUNT = 300
BONUS_PER_BUBBLE = 500
MIN_MOVES = 10
MAX_MOVES = 90
MAX_EASE = 3
MIN_EASE = -2
HARDEN_OVER = 0.15
# The perfect-aim bot must win at least 19 runs in 20.
AIM_LEAST = 0.95


def target_rate(level):
    world, stage = divmod(level - 1, LEVELS_PER_WORLD)
    start = 1.00 - 0.01 * world
    end = 0.92 - 0.02 * world
    return start - (start - end) * stage / (LEVELS_PER_WORLD - 1)


def percentile(sorted_values, pct):
    rank = max(1, math.ceil(pct * len(sorted_values) / 100))
    return sorted_values[min(rank, len(sorted_values)) - 1]


def load(path):
    runs, levels, extra = {}, {}, 0
    with open(path) as f:
        for line in f:
            e = json.loads(line)
            if e.get("event") == "run":
                runs.setdefault(e["level"], []).append(e)
            elif e.get("event") == "level":
                levels[e["level"]] = e
            elif e.get("event") == "verify":
                extra = e.get("extraMoves", 0)
    return runs, levels, extra


def load_table(path):
    table = {}
    with open(path) as f:
        for line in f:
            m = re.match(r"\s*\{\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(-?\d+)\s*\}", line)
            if m:
                v = list(map(int, m.groups()))
                table[v[0]] = v[1:]
    return table


def adjust(spread_path, aim_path, table_path):
    _, levels, extra = load(spread_path)
    _, aim_levels, aim_extra = load(aim_path)
    if extra or aim_extra:
        sys.stderr.write("--adjust wants verifications without added bubbles\n")
        return 2
    lines = open(table_path).read().splitlines()
    for line in lines:
        m = re.match(r"\s*\{\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(-?\d+)\s*\}", line)
        if not m or int(m.group(1)) not in levels:
            print(line)
            continue
        level, moves, s1, s2, s3, ease = map(int, m.groups())
        rate, aim = levels[level]["winRate"], aim_levels.get(level, {}).get("winRate", 1.0)
        step = 0
        if rate < target_rate(level) - 0.05 or aim < AIM_LEAST:
            step = 2
        elif rate > target_rate(level) + 0.10 and aim >= 1.0 and moves > MIN_MOVES:
            step = -1
        step = max(MIN_MOVES, min(MAX_MOVES, moves + step)) - moves
        s1, s2, s3 = (max(50, v + 500 * step) for v in (s1, s2, s3))
        print("{%d, %d, %d, %d, %d, %d}," % (level, moves + step, s1, s2, s3, ease))
    return 0


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--adjust":
        return adjust(*sys.argv[2:])
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    runs, levels, extra = load(sys.argv[1])
    aim_runs, _, aim_extra = load(sys.argv[2])
    old = load_table(sys.argv[3])
    print("// Move counts, star scores and layout easing per level, written by")
    print("// tools/bubble-sim/calibrate_levels.py from bubble-sim verifications of the levels: a bot whose")
    print("// throws stray by about 2 degrees stands in for a player, a bot with perfect aim must still win.")
    print("// level, moves, one star, two stars, three stars, ease")
    for level in range(1, LEVEL_COUNT + 1):
        info, rs = levels.get(level), runs.get(level, [])
        prev = old.get(level, [0, 0, 0, 0, 0])
        ease = prev[4]
        if info is None or "error" in info or not rs:
            print("{%d, %d, %d, %d, %d, %d}," % (level, *prev))
            continue
        played = info["moves"]
        target = target_rate(level)
        won = sorted(r["shots"] for r in rs if r["result"] == "won")
        aim_won = [r["shots"] for r in aim_runs.get(level, []) if r["result"] == "won"]
        need = math.ceil(target * len(rs) - 1e-9)
        if len(won) < need:
            ease = min(MAX_EASE, ease + 1)
            moves = played
        else:
            moves = won[need - 1]
        moves = max(moves, MIN_MOVES, max(aim_won, default=0))
        moves = min(moves, MAX_MOVES, played)
        # Too easy even with the fewest bubbles: a harder layout, calibrated again.
        at_least = sum(1 for s in won if s <= MIN_MOVES) / len(rs)
        if moves == MIN_MOVES and at_least > target + HARDEN_OVER:
            ease = max(MIN_EASE, ease - 1)
        scores = sorted(r["score"] - BONUS_PER_BUBBLE * (played - moves) for r in rs
                        if r["result"] == "won" and r["shots"] <= moves)
        if not scores:
            stars = [max(50, prev[1]), max(100, prev[2]), max(150, prev[3])]
        else:
            stars = [50 * math.floor(scores[0] / 50), 50 * round(percentile(scores, 50) / 50),
                     50 * round(percentile(scores, 90) / 50)]
            stars[0] = max(50, stars[0])
            # A narrow spread (the bot plays the level the same way every time): keep the stars apart.
            stars[1] = max(stars[1], stars[0] + 500)
            stars[2] = max(stars[2], stars[1] + 500)
        print("{%d, %d, %d, %d, %d, %d}," % (level, moves, *stars, ease))
    return 0


if __name__ == "__main__":
    sys.exit(main())
