#!/usr/bin/env python3
"""Writes docs/levels-report.md from bubble-sim verifications (standard library only).

usage: bubble-sim --verify --runs 20 --jobs J --report table.md > verify.jsonl
       bubble-sim --verify --runs 60 --jobs J --aim-noise 2 > spread2.jsonl
       plot_winrate.py verify.jsonl docs/levels-winrate.png
       plot_winrate.py spread2.jsonl docs/levels-winrate-spread2.png
       levels_report.py verify.jsonl table.md tools/levelgen/CalibrationTable.inc spread2.jsonl \
           [other.jsonl ...] > docs/levels-report.md

The first verification has perfect aim, the second the 2-degree aim spread the levels are
calibrated on (see calibrate_levels.py); further verifications are compared world by world.
The findings check the levels against the calibration goals: every level won with perfect aim,
early levels nearly always, the hardest still one run in five, and a saw-tooth over each world.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calibrate_levels import target_rate  # noqa: E402

LEVELS_PER_WORLD = 10  # as the level files are named: Level_<world>_<stage>
EDGE = 3  # levels at each end of a world compared for the saw-tooth


def load(path):
    levels, runs, total = [], [], {}
    with open(path) as f:
        for line in f:
            e = json.loads(line)
            if e.get("event") == "level":
                levels.append(e)
            elif e.get("event") == "run":
                runs.append(e)
            elif e.get("event") == "verify":
                total = e
    levels.sort(key=lambda e: e["level"])
    return levels, runs, total


def worlds_of(levels):
    return [levels[i:i + LEVELS_PER_WORLD] for i in range(0, len(levels), LEVELS_PER_WORLD)]


def edge(seg, first):
    part = seg[:EDGE] if first else seg[-EDGE:]
    return sum(e["winRate"] for e in part) / max(1, len(part))


def main():
    if len(sys.argv) < 5:
        sys.stderr.write(__doc__)
        return 2
    levels, runs, _ = load(sys.argv[1])
    table = open(sys.argv[2]).read().split("\n", 2)[2]  # without its own title
    eased = {}
    with open(sys.argv[3]) as f:
        for line in f:
            m = re.match(r"\s*\{\s*(\d+),(?:\s*\d+,){4}\s*(\d+)\s*\}", line)
            if m and int(m.group(2)) > 0:
                eased[int(m.group(1))] = int(m.group(2))
    spread, spread_runs, spread_total = load(sys.argv[4])
    worlds, sworlds = worlds_of(levels), worlds_of(spread)

    out = []
    w = out.append
    w("# Levels report\n")
    w("How the shipped levels play for the greedy bot of `tools/bubble-sim`. Their move counts and star")
    w("scores come from these runs (`tools/levelgen/CalibrationTable.inc`, see \"Calibration\" below). Made with:\n")
    w("```")
    w("sim=build/tools/bubble-sim/bubble-sim")
    w("$sim --verify --runs 20 --jobs 12 --report table.md > verify.jsonl")
    w("$sim --verify --runs 60 --jobs 12 --aim-noise 2 > spread2.jsonl")
    w("$sim --verify --runs 20 --jobs 12 --aim-noise 4 > spread4.jsonl")
    w("tools/bubble-sim/plot_winrate.py verify.jsonl docs/levels-winrate.png")
    w("tools/bubble-sim/plot_winrate.py spread2.jsonl docs/levels-winrate-spread2.png")
    w("tools/bubble-sim/levels_report.py verify.jsonl table.md tools/levelgen/CalibrationTable.inc \\")
    w("    spread2.jsonl spread4.jsonl > docs/levels-report.md")
    w("```\n")
    w("Each run plays the real game scene headless from a seed (level x 1000 + run + 1). The greedy bot tries")
    w("every whole degree of the aimable range, predicts where each throw comes to rest with the flight step,")
    w("the wall bounce and the board's own meeting test, and takes the throw that rescues, pops and drops most")
    w("(swapping first when the waiting bubble does much better); it keeps away from death bubbles and does")
    w("not aim through bumpers. With perfect aim it is far stronger than a player, so the levels are")
    w("calibrated on the same bot with its throws straying by about 2 degrees (a bell-shaped spread).\n")
    w("With the bot's throws straying by about 2 degrees (the calibration stand-in for a player):\n")
    w("![Win rate per level, 2 degrees spread](levels-winrate-spread2.png)\n")
    w("With perfect aim:\n")
    w("![Win rate per level](levels-winrate.png)\n")
    w("## Findings\n")
    w("Win rates per world with the 2-degree spread (%d runs a level) and with perfect aim (%d runs a level);"
      " stars are the share of the spread bot's wins that earn one, two or three." % (
          max(e["runs"] for e in spread), max(e["runs"] for e in levels)))
    w("")
    w("| world | spread: win rate | first %d | last %d | lowest | perfect aim: win rate | lowest | moves (mean) | shots used (spread, mean) | stars 1/2/3 |" % (EDGE, EDGE))
    w("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|")
    for i, (seg, sseg) in enumerate(zip(worlds, sworlds)):
        wr = [e["winRate"] for e in seg]
        swr = [e["winRate"] for e in sseg]
        wins = max(1, sum(e["wins"] for e in sseg))
        st = [sum(e["stars"][k] for e in sseg) / wins for k in (1, 2, 3)]
        w("| %d | %.0f%% | %.0f%% | %.0f%% | %.0f%% | %.1f%% | %.0f%% | %.1f | %.1f | %.0f/%.0f/%.0f%% |" % (
            i + 1, 100 * sum(swr) / len(swr), 100 * edge(sseg, True), 100 * edge(sseg, False), 100 * min(swr),
            100 * sum(wr) / len(wr), 100 * min(wr), sum(e["moves"] for e in seg) / len(seg),
            sum(e["shotsMean"] for e in sseg) / len(sseg), 100 * st[0], 100 * st[1], 100 * st[2]))
    w("")
    won = sum(1 for r in runs if r["result"] == "won")
    swon = sum(1 for r in spread_runs if r["result"] == "won")
    never = [e["level"] for e in levels if e["wins"] == 0]
    hard = [e["level"] for e in spread if e["winRate"] < 0.2]
    early = [e["level"] for e in spread[:LEVELS_PER_WORLD * 3] if e["winRate"] < 0.85]
    rising = sum(1 for seg in sworlds if edge(seg, False) < edge(seg, True))
    eases = sum(1 for a, b in zip(sworlds, sworlds[1:]) if edge(b, True) > edge(a, False))
    eases1 = sum(1 for a, b in zip(sworlds, sworlds[1:]) if b[0]["winRate"] > a[-1]["winRate"])
    firsts = [edge(seg, True) for seg in sworlds]
    lasts = [edge(seg, False) for seg in sworlds]
    off = [(e["level"], e["winRate"], target_rate(e["level"])) for e in spread
           if abs(e["winRate"] - target_rate(e["level"])) > 0.15]
    w("- Perfect aim: the bot won %d of %d runs (%.1f%%). Every level is won: %s." % (
        won, len(runs), 100 * won / max(1, len(runs)), "yes" if not never else "no, never won: " + ", ".join(map(str, never))))
    w("- 2-degree spread: the bot won %d of %d runs (%.1f%%)." % (swon, len(spread_runs), 100 * swon / max(1, len(spread_runs))))
    w("- Early levels won nearly always (the first %d levels at 85%% or more with the spread): %s." % (
        LEVELS_PER_WORLD * 3, "yes" if not early else "no: " + ", ".join(map(str, early))))
    w("- Every level won at least one run in five with the spread: %s." % ("yes" if not hard else "no: " + ", ".join(map(str, hard))))
    w("- Saw-tooth (with the spread): %d of %d worlds end harder than they start (last %d against first %d levels);"
      " %d of %d world starts ease off after the previous world's end (first %d against last %d levels;"
      " %d of %d comparing single levels)." % (
          rising, len(sworlds), EDGE, EDGE, eases, len(sworlds) - 1, EDGE, EDGE, eases1, len(sworlds) - 1))
    w("- Across the game: the first levels of a world fall from %.0f%% (world 1) to %.0f%% (world %d), the last"
      " from %.0f%% to %.0f%%." % (100 * firsts[0], 100 * firsts[-1], len(sworlds), 100 * lasts[0], 100 * lasts[-1]))
    w("- Levels more than 15 points off their target win rate: %s." % (
        ", ".join("%d (%.0f%%, target %.0f%%)" % (l, 100 * r, 100 * t) for l, r, t in off) if off else "none"))
    w("")
    others = sys.argv[5:]
    if others:
        w("### Other aim spreads\n")
        w("Win rate per world, and first %d levels > last %d:\n" % (EDGE, EDGE))
        header, rows, never_lists = ["world"], [[str(i + 1)] for i in range(len(worlds))], []
        for path in [sys.argv[1], sys.argv[4]] + others:
            lv, _, total = load(path)
            header.append("spread %g, +%d bubbles" % (total.get("aimNoise", 0), total.get("extraMoves", 0)))
            for i, seg in enumerate(worlds_of(lv)):
                wr = [e["winRate"] for e in seg]
                rows[i].append("%.0f%% (%.0f%% > %.0f%%)" % (100 * sum(wr) / len(wr), 100 * edge(seg, True), 100 * edge(seg, False)))
            never_lists.append((header[-1], [e["level"] for e in lv if e["wins"] == 0]))
        w("| " + " | ".join(header) + " |")
        w("|" + "---:|" * len(header))
        for r in rows:
            w("| " + " | ".join(r) + " |")
        w("")
        for name, nv in never_lists:
            w("- Never won with %s: %s." % (name, ", ".join(map(str, nv)) if nv else "none"))
        w("")
    w("## Calibration\n")
    w("`tools/bubble-sim/calibrate_levels.py` writes `tools/levelgen/CalibrationTable.inc` (level, moves, the")
    w("three star scores, layout easing), which the generator reads; the levels are then regenerated. It")
    w("works from a verification with the 2-degree spread (40 runs a level) and one with perfect aim (20 runs),")
    w("both with 30 bubbles added to every level, so that runs that ran out show how many throws they needed:\n")
    w("- target win rate with the spread: a saw-tooth over the worlds, world w (1-30) starting at")
    w("  100 - (w-1)% and ending at 92 - 2(w-1)% (world 1: 100% to 92%, world 30: 71% to 34%);")
    w("- moves = the smallest count (at least 10, at most 90) with which the spread bot's runs reach the target")
    w("  (a run won in s throws is won with any count of s or more) and every run the perfect-aim bot won is still won;")
    w("- stars = the lowest, the median and the 90th percentile of the spread bot's winning scores at that count")
    w("  (each bubble fewer at the end is 500 points fewer), rounded to 50: any win earns one star, a median run")
    w("  two, a very good run three; kept at least 500 apart where the bot plays a level the same way every time;")
    w("- a level whose target is out of reach even with every added bubble gets its layout eased one step")
    w("  (the generator scales its difficulty by 0.6, 0.35 or 0.15: fewer rows and kits, kits nearer the open")
    w("  space, bigger clusters; from step 2 three colours, from step 3 no purple or pink), and the calibration")
    w("  runs again. The kinds, lanterns and lessons of a level stay as planned.\n")
    w("A run with bubbles to spare does not always play like one at the count itself, so the table is then")
    w("corrected from verifications at the count (`calibrate_levels.py --adjust`, 40 runs with the spread, 60 in the last pass,")
    w("20 with perfect aim, repeated until nearly nothing moves): 2 bubbles more where the spread bot is more")
    w("than 5 points under its target or the perfect-aim bot loses more than one run in ten, 1 fewer where")
    w("the spread bot is more than 10 points over and the perfect-aim bot won every run.\n")
    floor = [l for l, _, _ in off if spread[l - 1]["moves"] <= 10]
    if floor:
        w("Of the levels off their target, %s already have the fewest bubbles a level gets (10): their layouts are"
          " easier than their place in the game asks, and only a harder layout would bring them down.\n" % (
              ", ".join(map(str, floor))))
    w("Eased levels (step): %s.\n" % (", ".join("%d (%d)" % (l, e) for l, e in sorted(eased.items())) or "none"))
    w("The calibration runs use the seeds of the spread verification above (the first 40, all 60 in the last")
    w("correction), so its figures are fitted to those seeds; other seeds scatter by a few points a level (with")
    w("60 runs one run is 1.7 points). The bot does not aim through bumpers, so bumper levels come out harder for it than for")
    w("a player who learns the rebound.\n")
    w("## Verification table (perfect aim)\n")
    w(table)
    sys.stdout.write("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
