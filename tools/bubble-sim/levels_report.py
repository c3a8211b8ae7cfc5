#!/usr/bin/env python3
"""Writes docs/levels-report.md from bubble-sim verifications (standard library only).

usage: bubble-sim --verify --runs 20 --jobs J --report table.md > verify.jsonl
       bubble-sim --verify --runs 60 --jobs J --aim-noise 2 > spread2.jsonl
       plot_winrate.py verify.jsonl docs/levels-winrate.png
       plot_winrate.py spread2.jsonl docs/levels-winrate-spread2.png
       levels_report.py verify.jsonl table.md tools/levelgen/CalibrationTable.inc spread2.jsonl \
           [other.jsonl ...] [--before spread2-before.jsonl CalibrationTable-before.inc] > docs/levels-report.md

The first verification has perfect aim, the second the 2-degree aim spread the levels are
calibrated on (see calibrate_levels.py); further verifications are compared world by world.
The findings check the levels against the calibration goals: every level won with perfect aim,
early levels nearly always, the hardest still one run in five, and a saw-tooth over each world.
--before names the previous calibration: the 2-degree verification of the levels as they were
(played by this bot) and the table they were made from; the levels whose spread win rate moved by
more than 10 points are listed with their counts before and after.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calibrate_levels import load_table, target_rate  # noqa: E402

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


def moves_left(seg):
    """Bubbles a winning run of the world still had at the end, on average over its wins."""
    wins = sum(e["wins"] for e in seg)
    return sum(e["wins"] * (e["moves"] - e["shotsMean"]) for e in seg) / max(1, wins)


def worlds_of(levels):
    return [levels[i:i + LEVELS_PER_WORLD] for i in range(0, len(levels), LEVELS_PER_WORLD)]


def edge(seg, first):
    part = seg[:EDGE] if first else seg[-EDGE:]
    return sum(e["winRate"] for e in part) / max(1, len(part))


def main():
    before = None
    if "--before" in sys.argv:
        i = sys.argv.index("--before")
        before = sys.argv[i + 1:i + 3]
        del sys.argv[i:i + 3]
    if len(sys.argv) < 5 or (before is not None and len(before) != 2):
        sys.stderr.write(__doc__)
        return 2
    levels, runs, _ = load(sys.argv[1])
    table = open(sys.argv[2]).read().split("\n", 2)[2]  # without its own title
    table_now = load_table(sys.argv[3])
    eased = {l: v[4] for l, v in table_now.items() if v[4] > 0}
    hardened = {l: -v[4] for l, v in table_now.items() if v[4] < 0}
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
    w("    spread2.jsonl spread4.jsonl --before spread2-before.jsonl CalibrationTable-before.inc > docs/levels-report.md")
    w("```\n")
    if before:
        w("where spread2-before.jsonl is the same 2-degree verification played on the level files and table")
        w("(CalibrationTable-before.inc) of the previous calibration.\n")
    w("Each run plays the real game scene headless from a seed (level x 1000 + run + 1). The greedy bot tries")
    w("every whole degree of the aimable range, predicts where each throw comes to rest with the flight step,")
    w("the wall bounce and the board's own meeting test, and takes the throw that rescues, pops and drops most")
    w("(swapping first when the waiting bubble does much better); it keeps away from death bubbles, follows a")
    w("bumper's rebound as the board turns it, and taps a full lantern when the powered bubble is predicted to")
    w("take more. The levels' tutorials play as in the game (the bot taps the lanterns and swaps a lesson waits")
    w("for), and the game's own question, smoke and cannon turns play between its throws; boosters are never")
    w("used, so every level is won without buying anything. With perfect aim the bot is far stronger than a")
    w("player, so the levels are calibrated on the same bot with its throws straying by about 2 degrees (a")
    w("bell-shaped spread).\n")
    w("With the bot's throws straying by about 2 degrees (the calibration stand-in for a player):\n")
    w("![Win rate per level, 2 degrees spread](levels-winrate-spread2.png)\n")
    w("With perfect aim:\n")
    w("![Win rate per level](levels-winrate.png)\n")
    w("## Findings\n")
    w("Win rates per world with the 2-degree spread (%d runs a level) and with perfect aim (%d runs a level);"
      " stars are the share of the spread bot's wins that earn one, two or three." % (
          max(e["runs"] for e in spread), max(e["runs"] for e in levels)))
    w("")
    w("| world | spread: win rate | first %d | last %d | lowest | perfect aim: win rate | lowest | moves (mean) | shots used (spread, mean) | moves left (spread, mean) | stars 1/2/3 |" % (EDGE, EDGE))
    w("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|")
    for i, (seg, sseg) in enumerate(zip(worlds, sworlds)):
        wr = [e["winRate"] for e in seg]
        swr = [e["winRate"] for e in sseg]
        wins = max(1, sum(e["wins"] for e in sseg))
        st = [sum(e["stars"][k] for e in sseg) / wins for k in (1, 2, 3)]
        w("| %d | %.0f%% | %.0f%% | %.0f%% | %.0f%% | %.1f%% | %.0f%% | %.1f | %.1f | %.1f | %.0f/%.0f/%.0f%% |" % (
            i + 1, 100 * sum(swr) / len(swr), 100 * edge(sseg, True), 100 * edge(sseg, False), 100 * min(swr),
            100 * sum(wr) / len(wr), 100 * min(wr), sum(e["moves"] for e in seg) / len(seg),
            sum(e["shotsMean"] for e in sseg) / len(sseg), moves_left(sseg), 100 * st[0], 100 * st[1], 100 * st[2]))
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
    short = ["%d (%d/%d)" % (e["level"], e["wins"], e["runs"]) for e in levels if e["wins"] < 0.95 * e["runs"]]
    w("- Every level won by the perfect-aim bot in at least 19 runs of 20: %s." % (
        "yes" if not short else "no: " + ", ".join(short)))
    w("- 2-degree spread: the bot won %d of %d runs (%.1f%%)." % (swon, len(spread_runs), 100 * swon / max(1, len(spread_runs))))
    low = min(spread, key=lambda e: e["winRate"])
    under = [e["level"] for e in spread if e["winRate"] < 0.30]
    w("- No level under 30%% with the spread: %s (lowest: level %d, %.0f%%)." % (
        "yes" if not under else "no: " + ", ".join(map(str, under)), low["level"], 100 * low["winRate"]))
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
    w("  runs again. The kinds, lanterns and lessons of a level stay as planned;")
    w("- a level the spread bot still wins more than 15 points over its target with the fewest bubbles (10) gets")
    w("  a harder layout the same way: its easing is taken back first, then the generator moves its difficulty")
    w("  0.6 of the way to the hardest (step -1) or all the way (step -2), with four colours, and from step -2")
    w("  purple and pink where the level has them; it is calibrated again.\n")
    w("A run with bubbles to spare does not always play like one at the count itself, so the table is then")
    w("corrected from verifications at the count (`calibrate_levels.py --adjust`, 40 runs with the spread, 60 in the last pass,")
    w("20 with perfect aim, repeated until nearly nothing moves): 2 bubbles more where the spread bot is more")
    w("than 5 points under its target or the perfect-aim bot loses more than one run in twenty, 1 fewer where")
    w("the spread bot is more than 10 points over and the perfect-aim bot won every run.\n")
    floor = [l for l, _, _ in off if spread[l - 1]["moves"] <= 10]
    if floor:
        w("Of the levels off their target, %s already have the fewest bubbles a level gets (10): their layouts are"
          " easier than their place in the game asks, and only a harder layout would bring them down.\n" % (
              ", ".join(map(str, floor))))
    w("Eased levels (step): %s.\n" % (", ".join("%d (%d)" % (l, e) for l, e in sorted(eased.items())) or "none"))
    w("Hardened levels (step): %s.\n" % (", ".join("%d (%d)" % (l, e) for l, e in sorted(hardened.items())) or "none"))
    w("The calibration runs use the seeds of the spread verification above (the first 40, all 60 in the last")
    w("correction), so its figures are fitted to those seeds; other seeds scatter by a few points a level (with")
    w("60 runs one run is 1.7 points).\n")
    if before:
        b_levels, _, _ = load(before[0])
        b_rate = {e["level"]: e["winRate"] for e in b_levels}
        b_table = load_table(before[1])
        s_rate = {e["level"]: e for e in spread}
        moved = [l for l in sorted(s_rate) if l in b_rate and abs(s_rate[l]["winRate"] - b_rate[l]) > 0.10]
        w("### Against the previous calibration\n")
        w("The previous levels were calibrated on a bot that used no lanterns, did not aim through bumpers and")
        w("played neither the tutorials nor the question, smoke and cannon turns. Played by this bot with the 2-degree spread (%d runs a level)"
          " they won %.0f%% of their runs; the levels above win %.0f%%. %d levels moved by more than 10 points"
          " (the rate before is the previous level played by this bot; ease below 0 is a harder layout).\n" % (
              max(e["runs"] for e in b_levels), 100 * sum(b_rate.values()) / max(1, len(b_rate)),
              100 * sum(e["winRate"] for e in spread) / max(1, len(spread)), len(moved)))
        w("Per world, with the 2-degree spread (before → after):\n")
        w("| world | win rate | first %d | last %d | moves (mean) | moves left (mean) | stars 1/2/3 |" % (EDGE, EDGE))
        w("|---:|---:|---:|---:|---:|---:|---|")
        for i, (bseg, sseg) in enumerate(zip(worlds_of(b_levels), sworlds)):
            def stars(seg):
                wins = max(1, sum(e["wins"] for e in seg))
                return "/".join("%.0f" % (100 * sum(e["stars"][k] for e in seg) / wins) for k in (1, 2, 3)) + "%"
            w("| %d | %.0f%% → %.0f%% | %.0f%% → %.0f%% | %.0f%% → %.0f%% | %.1f → %.1f | %.1f → %.1f | %s → %s |" % (
                i + 1, 100 * sum(e["winRate"] for e in bseg) / len(bseg), 100 * sum(e["winRate"] for e in sseg) / len(sseg),
                100 * edge(bseg, True), 100 * edge(sseg, True), 100 * edge(bseg, False), 100 * edge(sseg, False),
                sum(e["moves"] for e in bseg) / len(bseg), sum(e["moves"] for e in sseg) / len(sseg),
                moves_left(bseg), moves_left(sseg), stars(bseg), stars(sseg)))
        w("")
        w("Levels that moved by more than 10 points:\n")
        w("| level | target | spread win rate before | after | moves before | after | ease before | after |")
        w("|---:|---:|---:|---:|---:|---:|---:|---:|")
        for l in moved:
            bt, nt = b_table.get(l, [0] * 5), table_now.get(l, [0] * 5)
            w("| %d | %.0f%% | %.0f%% | %.0f%% | %d | %d | %d | %d |" % (
                l, 100 * target_rate(l), 100 * b_rate[l], 100 * s_rate[l]["winRate"], bt[0], nt[0], bt[4], nt[4]))
        w("")
    w("## Verification table (perfect aim)\n")
    w(table)
    sys.stdout.write("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
