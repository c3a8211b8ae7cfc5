#!/usr/bin/env python3
"""Writes docs/levels-report.md from a bubble-sim verification (standard library only).

usage: bubble-sim --verify --runs 20 --jobs J --report table.md > verify.jsonl
       plot_winrate.py verify.jsonl docs/levels-winrate.png
       propose_levels.py verify.jsonl > proposal.md
       levels_report.py verify.jsonl table.md proposal.md [other.jsonl ...] > docs/levels-report.md

Further verifications (with --aim-noise or --extra-moves) are compared world by world.

The findings check the levels against the calibration goals: every level can be won, early levels
nearly always, the hardest still one run in five, and a saw-tooth over each world of 10 levels.
"""
import json
import sys

LEVELS_PER_WORLD = 10  # as the level files are named: Level_<world>_<stage>
EDGE = 3  # levels at each end of a world compared for the saw-tooth


def main():
    if len(sys.argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    levels, runs = [], []
    with open(sys.argv[1]) as f:
        for line in f:
            e = json.loads(line)
            if e.get("event") == "level":
                levels.append(e)
            elif e.get("event") == "run":
                runs.append(e)
    table = open(sys.argv[2]).read().split("\n", 2)[2]  # without its own title
    proposal = open(sys.argv[3]).read()
    levels.sort(key=lambda e: e["level"])
    worlds = [levels[i:i + LEVELS_PER_WORLD] for i in range(0, len(levels), LEVELS_PER_WORLD)]

    out = []
    out_never = []
    w = out.append
    w("# Levels report\n")
    w("How the shipped levels play for the greedy bot of `tools/bubble-sim`, and what that suggests for the")
    w("move counts and star scores written by `tools/levelgen`. Made with:\n")
    w("```")
    w("sim=build/tools/bubble-sim/bubble-sim")
    w("$sim --verify --runs 20 --jobs 12 --report table.md > verify.jsonl")
    w("$sim --verify --runs 20 --jobs 12 --aim-noise 2 > spread2.jsonl")
    w("$sim --verify --runs 20 --jobs 12 --aim-noise 4 > spread4.jsonl")
    w("$sim --verify --runs 20 --jobs 12 --aim-noise 2 --extra-moves 25 > spread2-more.jsonl")
    w("tools/bubble-sim/plot_winrate.py verify.jsonl docs/levels-winrate.png")
    w("tools/bubble-sim/plot_winrate.py spread2.jsonl docs/levels-winrate-spread2.png")
    w("tools/bubble-sim/propose_levels.py spread2-more.jsonl > proposal.md")
    w("tools/bubble-sim/levels_report.py verify.jsonl table.md proposal.md spread2.jsonl spread4.jsonl \\")
    w("    spread2-more.jsonl > docs/levels-report.md")
    w("```\n")
    w("Each run plays the real game scene headless from a seed (level x 1000 + run + 1). The greedy bot tries")
    w("every whole degree of the aimable range, predicts where each throw comes to rest with the flight step,")
    w("the wall bounce and the board's own meeting test, and takes the throw that rescues, pops and drops most")
    w("(swapping first when the waiting bubble does much better); it keeps away from death bubbles and does")
    w("not aim through bumpers.\n")
    w("![Win rate per level](levels-winrate.png)\n")
    if len(sys.argv) > 4:
        w("With the bot's throws straying by about 2 degrees:\n")
        w("![Win rate per level, 2 degrees spread](levels-winrate-spread2.png)\n")
    w("## Findings\n")
    w("| world | bot win rate | first %d | last %d | lowest | moves (mean) | shots used (mean) | shots / moves | runs with 3 stars |" % (EDGE, EDGE))
    w("|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for i, seg in enumerate(worlds):
        wr = [e["winRate"] for e in seg]
        used = [e["shotsMean"] / e["moves"] for e in seg if e["wins"] and e["moves"]]
        three = sum(e["stars"][3] for e in seg) / max(1, sum(e["runs"] for e in seg))
        w("| %d | %.1f%% | %.0f%% | %.0f%% | %.0f%% | %.1f | %.1f | %.0f%% | %.0f%% |" % (
            i + 1, 100 * sum(wr) / len(wr), 100 * sum(wr[:EDGE]) / EDGE, 100 * sum(wr[-EDGE:]) / EDGE, 100 * min(wr),
            sum(e["moves"] for e in seg) / len(seg), sum(e["shotsMean"] for e in seg) / len(seg),
            100 * sum(used) / max(1, len(used)), 100 * three))
    w("")
    won = sum(1 for r in runs if r["result"] == "won")
    stopped = sum(1 for r in runs if r["result"] == "stopped")
    never = [e["level"] for e in levels if e["wins"] == 0]
    hard = [e["level"] for e in levels if e["winRate"] < 0.2]
    early = [e["level"] for e in levels[:LEVELS_PER_WORLD * 3] if e["winRate"] < 0.9]
    rising = sum(1 for seg in worlds if sum(x["winRate"] for x in seg[-EDGE:]) < sum(x["winRate"] for x in seg[:EDGE]))
    eases = sum(1 for a, b in zip(worlds, worlds[1:]) if b[0]["winRate"] > a[-1]["winRate"])
    three = sum(1 for r in runs if r["result"] == "won" and r["stars"] == 3) / max(1, won)
    w("- The bot won %d of %d runs (%.1f%%); %d runs neither won nor lost." % (won, len(runs), 100 * won / max(1, len(runs)), stopped))
    w("- Every level can be won: %s." % ("yes" if not never else "no, never won: " + ", ".join(map(str, never))))
    w("- Early levels won nearly always (the first %d levels at 90%% or more): %s." % (LEVELS_PER_WORLD * 3, "yes" if not early else "no: " + ", ".join(map(str, early))))
    w("- Hardest levels still won one run in five: %s." % ("yes" if not hard else "no: " + ", ".join(map(str, hard))))
    flat = won / max(1, len(runs)) >= 0.95
    w("- Saw-tooth: %d of %d worlds end harder than they start; %d of %d world starts ease off after the"
      " previous world's last level.%s" % (
          rising, len(worlds), eases, max(0, len(worlds) - 1),
          " With win rates near 100% everywhere there is no difficulty curve yet." if flat else ""))
    w("- %.0f%% of the wins earn three stars.%s" % (
        100 * three, " The closing bonus (500 points for every bubble not thrown, and the fall of what is left on"
        " the board) dominates the score, so the star scores do not separate plain wins from very good runs."
        if three > 0.5 else ""))
    w("")
    others = sys.argv[4:]
    if others:
        w("### Less exact aim\n")
        w("The same verification with the bot's throws straying (a bell-shaped spread, about the given number of")
        w("degrees) and with bubbles added to every level. Win rate per world, and first %d levels > last %d:\n" % (EDGE, EDGE))
        header, rows = ["world"], [[str(i + 1)] for i in range(len(worlds))]
        for path in [sys.argv[1]] + others:
            lv, total = [], {}
            with open(path) as f:
                for line in f:
                    e = json.loads(line)
                    if e.get("event") == "level":
                        lv.append(e)
                    elif e.get("event") == "verify":
                        total = e
            lv.sort(key=lambda e: e["level"])
            header.append("spread %g, +%d bubbles" % (total.get("aimNoise", 0), total.get("extraMoves", 0)))
            for i in range(len(worlds)):
                seg = lv[i * LEVELS_PER_WORLD:(i + 1) * LEVELS_PER_WORLD]
                wr = [e["winRate"] for e in seg]
                rows[i].append("%.0f%% (%.0f%% > %.0f%%)" % (100 * sum(wr) / max(1, len(wr)), 100 * sum(wr[:EDGE]) / EDGE,
                                                            100 * sum(wr[-EDGE:]) / EDGE) if len(wr) >= EDGE else "")
            never = [e["level"] for e in lv if e["wins"] == 0]
            out_never.append((header[-1], never))
        w("| " + " | ".join(header) + " |")
        w("|" + "---:|" * len(header))
        for r in rows:
            w("| " + " | ".join(r) + " |")
        w("")
        for name, never in out_never:
            w("- Never won with %s: %s." % (name, ", ".join(map(str, never)) if never else "none"))
        w("")
    w("## Recommended changes (for `tools/levelgen`, through the lead)\n")
    w("From `propose_levels.py`. Target bot win rates form a saw-tooth over the 30 worlds of 10 levels: world w")
    w("starts at 100 - (w-1)% and ends at 90 - 2.4(w-1)% (world 1: 100% to 90%, world 30: 71% to 20%). For each level:\n")
    w("- moves = the smallest count (at least 5) with which the bot's runs would still reach the target: a run")
    w("  won in s throws is won with any count of s or more;")
    w("- stars = the 10th percentile, the median and the 90th percentile of the bot's winning scores projected")
    w("  to the new count (each bubble fewer at the end is 500 points fewer), rounded to 50; where the bot plays")
    w("  a level nearly the same way every time, 500 apart around the median (\"narrow score spread\").\n")
    w("To weigh before applying it:\n")
    w("- The bot with perfect aim (the main verification above) is far stronger than a player: it aims to a")
    w("  tenth of a degree and sees which bubbles will fall. Calibrated on it, world 1 would get about 5 bubbles")
    w("  a level. A bot whose throws stray by about 2 degrees (see \"Less exact aim\") is a fairer stand-in, and")
    w("  with it the shipped levels already get harder across the worlds. The proposal below names the")
    w("  verification it comes from; made from one with bubbles added (--extra-moves), it can also raise a")
    w("  count where the bot ran out.")
    w("- Levels noted \"ease the layout\" miss their target even with every bubble the verification gave; more")
    w("  bubbles do not help there: the layout asks for shots more exact than the bot's spread.")
    w("- The projection is an estimate: the colours of the queue are drawn per bubble, so with another count")
    w("  the bot meets other colours, and plus (+2) and Zaviruz (-2) bubbles shift the bubbles left. After")
    w("  regenerating, verify again and repeat for levels that miss their target by more than 10%.")
    w("- The bot does not aim through bumpers, so bumper levels come out harder for it than for a player who")
    w("  learns the rebound.\n")
    w(proposal)
    w("## Verification table\n")
    w(table)
    sys.stdout.write("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
