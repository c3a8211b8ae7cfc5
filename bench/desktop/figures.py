"""Runs the game under Xvfb several times and prints the desktop figures (see desktop-figures.sh)."""
import argparse
import json
import os
import signal
import statistics
import subprocess
import tempfile
import time

TICK = os.sysconf("SC_CLK_TCK")
TITLE_BAR = 40  # what the game leaves free above its first window


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime + stime


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def presents(log, t0, t1):
    try:
        with open(log) as f:
            times = [float(line.split()[0]) for line in f if line.strip()]
    except FileNotFoundError:
        return []
    return [t for t in times if t0 <= t < t1]


def frame_spread(times):
    """Frame times (ms) while something moves: gaps under 100 ms between drawn frames."""
    gaps = sorted((b - a) * 1000 for a, b in zip(times, times[1:]) if b - a < 0.1)
    if not gaps:
        return 0, 0, 0
    return statistics.median(gaps), gaps[int(0.95 * (len(gaps) - 1))], gaps[-1]


def xdo(display, *args):
    subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display}, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def one_run(args, run):
    w, h = (int(v) for v in args.size.split("x"))
    display = f":{args.display}"
    home = tempfile.mkdtemp(prefix="desktop-figures-")
    # The game opens smaller on a screen without room for a title bar above it: the screen is that
    # much taller, so the window is the size measured.
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{w}x{h + TITLE_BAR}x24", "-br", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = {**os.environ, "DISPLAY": display, "XDG_DATA_HOME": home, "HOME": home,
           "PRESENT_LOG": f"{home}/presents.txt", "LD_PRELOAD": f"{args.tools}/present_log.so"}
    try:
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.05)
        launched = time.monotonic()
        probe = subprocess.run([f"{args.tools}/xprobe", "8000", f"{home}/game.log", "--", os.path.abspath(args.game), *args.game_args.split()],
                               env=env, capture_output=True, text=True)
        fig = dict(kv.split("=") for kv in probe.stdout.split())
        pid = int(fig["pid"])
        # The game opens at 540 x 960 in the middle of the screen; the player makes it fill the
        # screen, and it is moved to the top left so that clicks and throws are window pixels.
        win = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=env, capture_output=True, text=True).stdout.split()
        for wid in win:
            if (w, h) != (540, 960):
                xdo(display, "windowsize", wid, str(w), str(h))
            xdo(display, "windowmove", wid, "0", "0")
        threads = []
        # Scripted clicks before the idle window (to dismiss a popup or open another screen).
        clicks = sorted((float(at), int(xy.split(",")[0]), int(xy.split(",")[1]))
                        for xy, at in (c.split("@") for c in args.clicks))
        while time.monotonic() - launched < args.settle:
            while clicks and time.monotonic() - launched >= clicks[0][0]:
                _, cx, cy = clicks.pop(0)
                xdo(display, "mousemove", str(cx), str(cy), "click", "1")
            threads.append(status(pid, "Threads"))
            time.sleep(0.05)
        # Idle: the level waits for a touch.
        t0, c0 = time.monotonic(), cpu_seconds(pid)
        while time.monotonic() - t0 < args.idle:
            threads.append(status(pid, "Threads"))
            time.sleep(0.25)
        t1, c1 = time.monotonic(), cpu_seconds(pid)
        idle_threads = status(pid, "Threads")
        # Playing: one throw every 1.5 s, aimed at spread points of the upper board.
        for i in range(args.throws):
            x = int(w * (0.15 + 0.7 * ((i * 7) % 10) / 9))
            y = int(h * 0.3)
            start = t1 + i * 1.5
            while time.monotonic() < start:
                time.sleep(0.01)
            xdo(display, "mousemove", str(x), str(y), "mousedown", "1")
            time.sleep(0.06)
            xdo(display, "mouseup", "1")
            threads.append(status(pid, "Threads"))
        while time.monotonic() < t1 + args.throws * 1.5:
            time.sleep(0.01)
        t2, c2 = time.monotonic(), cpu_seconds(pid)
        peak = status(pid, "VmHWM") / 1024
        if args.smaps and run == 0:
            subprocess.run(["cp", f"/proc/{pid}/smaps", f"{args.tools}/smaps-{args.size}.txt"])
        shot = f"{args.tools}/end-{args.size}-{run}.png"
        subprocess.run(["import", "-display", display, "-window", "root", shot], stderr=subprocess.DEVNULL)
        os.kill(pid, signal.SIGTERM)
        for _ in range(60):
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                break
            time.sleep(0.05)
        else:
            os.kill(pid, signal.SIGKILL)
        time.sleep(0.2)
        log = env["PRESENT_LOG"]
        idle_frames = presents(log, t0, t1)
        play_frames = presents(log, t1, t2)
        p50, p95, worst = frame_spread(play_frames)
        return {
            "window_ms": float(fig["mapped_ms"]),
            "windows": int(fig["windows"]),
            "first_frame_ms": float(fig["first_frame_ms"]),
            "usable_ms": float(fig["usable_ms"]),
            "cpu_idle": (c1 - c0) / (t1 - t0),
            "fps_idle": len(idle_frames) / (t1 - t0),
            "cpu_play": (c2 - c1) / (t2 - t1) if t2 > t1 else 0,
            "fps_play": len(play_frames) / (t2 - t1) if t2 > t1 else 0,
            "frame_ms_p50": p50,
            "frame_ms_p95": p95,
            "frame_ms_max": worst,
            "peak_rss_mib": peak,
            "threads_max": max(threads),
            "threads_idle": idle_threads,
        }
    finally:
        xvfb.terminate()
        xvfb.wait()
        subprocess.run(["rm", "-rf", home])


LABELS = [
    ("window_ms", "launch -> first window mapped (ms)", "{:.0f}"),
    ("windows", "top-level windows mapped", "{:.0f}"),
    ("first_frame_ms", "launch -> first non-blank frame (ms)", "{:.0f}"),
    ("usable_ms", "launch -> screen settled, usable (ms)", "{:.0f}"),
    ("cpu_idle", "CPU idle (CPU-s per s)", "{:.3f}"),
    ("fps_idle", "drawn frames per s, idle", "{:.1f}"),
    ("cpu_play", "CPU playing (CPU-s per s)", "{:.3f}"),
    ("fps_play", "drawn frames per s, playing", "{:.1f}"),
    ("frame_ms_p50", "frame time while moving, median (ms)", "{:.1f}"),
    ("frame_ms_p95", "frame time while moving, 95th pct (ms)", "{:.1f}"),
    ("frame_ms_max", "frame time while moving, worst (ms)", "{:.1f}"),
    ("peak_rss_mib", "peak RSS (MiB)", "{:.1f}"),
    ("threads_max", "threads, most seen", "{:.0f}"),
    ("threads_idle", "threads, idle", "{:.0f}"),
]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--tools", required=True)
    p.add_argument("--game", default="build/app/bubble")
    p.add_argument("--game-args", default="--level 1 --seed 1",
                   help="arguments for the game (level 1 at once, the same deal every run; builds without "
                        "the options start at level 1 anyway and deal at random)")
    p.add_argument("--size", default="540x960")
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--display", default="61")
    p.add_argument("--settle", type=float, default=6.0, help="seconds from launch before the idle window")
    p.add_argument("--idle", type=float, default=10.0)
    p.add_argument("--throws", type=int, default=10)
    p.add_argument("--clicks", nargs="*", default=[], metavar="X,Y@S",
                   help="click at X,Y (window pixels) S seconds after launch, before the idle window")
    p.add_argument("--smaps", action="store_true", help="keep /proc/PID/smaps of the first run")
    p.add_argument("--json", help="write every run's figures here")
    p.add_argument("--out", help=argparse.SUPPRESS)
    args = p.parse_args()
    runs = []
    for i in range(args.runs):
        for attempt in range(3):
            try:
                r = one_run(args, i)
                break
            except (KeyError, ValueError, ProcessLookupError, FileNotFoundError) as e:
                print(f"run {i + 1}: failed ({e!r}), again", flush=True)
        else:
            raise SystemExit("three failed attempts")
        runs.append(r)
        print(f"run {i + 1}: " + " ".join(f"{k}={v:.3f}" for k, v in r.items()), flush=True)
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"game": args.game, "size": args.size, "runs": runs}, f, indent=1)
    print(f"\n{args.game} at {args.size}, {args.runs} runs: median (min - max)\n")
    print("| figure | median | spread |\n|---|---|---|")
    for key, label, fmt in LABELS:
        vals = [r[key] for r in runs]
        print(f"| {label} | {fmt.format(statistics.median(vals))} | {fmt.format(min(vals))} - {fmt.format(max(vals))} |")


if __name__ == "__main__":
    main()
