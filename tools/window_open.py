#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""How long the window takes to open a campaign, as a user meets it: from
starting `caravan` until its window is on an X screen and answers the mouse,
beside `caravan-cli` opening the same campaign, in the same run.

    tools/window_open.py [--bin build/bin] [--runs 5] [--keep DIR] [--misplaced N]

Needs Xvfb and xdotool (tools/setup.sh installs them). Starts an Xvfb screen
of 1366 x 768 and runs the window there with the xcb platform, as on a
desktop; a run ends when the caption shows a hover line, that is when the
window has painted, taken the pointer's motion over the map and answered it.
Each run moves the pointer over the map a pixel to and fro until then.

Two campaigns: the sample campaign of the program folder, and a generated one
of real size (1020 x 624 cells, 1287 regions, a 43 000-line descr_strat.txt
with 2847 resource lines, --misplaced of them on settlements and at sea, so
that the check page opens with that many findings). `caravan-cli --campaign
DIR --print hover:0,0` opens the same campaigns. The figure of merit is

    (window on the big campaign - window on the sample)
    / (caravan-cli on the big campaign - caravan-cli on the sample)

each the best of --runs runs, the programs and campaigns interleaved so that a
shared machine's load falls on all of them alike.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

BIG = ["--width", "1020", "--height", "624", "--regions", "1287", "--resources", "2847", "--seed", "2",
       "--script-lines", "43000", "--amounts"]


def start_screen():
    """An Xvfb screen on a free display number; returns (process, display)."""
    read_end, write_end = os.pipe()
    screen = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return screen, ":" + number


def xdotool(env, *args):
    result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else ""


def window_run(program, campaign, env, timeout=120):
    """Seconds from start until the main window's caption shows a hover line."""
    start = time.perf_counter()
    # What the program says goes to a file, shown when it ends early.
    errors = tempfile.TemporaryFile()
    process = subprocess.Popen([program, campaign], env=env, stdout=subprocess.DEVNULL, stderr=errors)
    try:
        window = ""
        step = 0
        while time.perf_counter() - start < timeout:
            if process.poll() is not None:
                errors.seek(0)
                said = errors.read().decode(errors="replace")[-4000:]
                sys.exit("caravan ended early (%d) on %s; it said:\n%s" % (process.returncode, campaign, said))
            if not window:
                # The main window's caption starts with the program's name until the mouse moves over the map.
                found = xdotool(env, "search", "--onlyvisible", "--pid", str(process.pid), "--name", "^Caravan")
                window = found.split("\n")[0] if found else ""
                if not window:
                    time.sleep(0.005)
                    continue
            step += 1
            # The middle of the map page: right of the palette, left of the region list.
            xdotool(env, "mousemove", "--window", window, str(500 + step % 2), "300")
            name = xdotool(env, "getwindowname", window)
            if name and not name.startswith("Caravan"):
                return time.perf_counter() - start
        sys.exit("caravan gave no hover line within %d s on %s" % (timeout, campaign))
    finally:
        process.kill()
        process.wait()
        errors.close()


def cli_run(program, campaign):
    start = time.perf_counter()
    subprocess.run([program, "--campaign", campaign, "--print", "hover:0,0"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin"),
                        help="the program folder of a build: caravan, caravan-cli, caravan_make_campaign")
    parser.add_argument("--runs", type=int, default=5, help="runs of each program per campaign; the best counts")
    parser.add_argument("--keep", help="generate the big campaign into this folder and keep it (reused when there)")
    parser.add_argument("--misplaced", type=int, default=1300,
                        help="resource lines of the big campaign that the check finds fault with")
    args = parser.parse_args()

    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit("%s is missing: run tools/setup.sh" % tool)
    binaries = os.path.abspath(args.bin)
    work = tempfile.mkdtemp(prefix="caravan_window_")
    screen = None
    try:
        # A copy of the program folder, so that the settings the window
        # writes at exit stay out of the build.
        program = os.path.join(work, "program")
        shutil.copytree(binaries, program, ignore=shutil.ignore_patterns("*.ini", "caravan_*", "bench*", "test*"))
        big = os.path.abspath(args.keep) if args.keep else os.path.join(work, "big")
        if not os.path.exists(os.path.join(big, "descr_strat.txt")):
            print(subprocess.run([os.path.join(binaries, "caravan_make_campaign"), *BIG, "--misplaced",
                                  str(args.misplaced), big], check=True, capture_output=True, text=True).stdout.strip())
        findings = subprocess.run([os.path.join(program, "caravan-cli"), "--campaign", big, "--check"],
                                  capture_output=True, text=True).stdout.count("\n")
        print("big campaign: %d check findings" % findings)

        screen, display = start_screen()
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        campaigns = {"sample": program, "big": big}
        best = {}
        for _ in range(args.runs):
            for name, folder in campaigns.items():
                for kind, run in (("window", lambda: window_run(os.path.join(program, "caravan"), folder, env)),
                                  ("cli", lambda: cli_run(os.path.join(program, "caravan-cli"), folder))):
                    best[(name, kind)] = min(best.get((name, kind), float("inf")), run())

        print("best of %d runs, ms:" % args.runs)
        for kind in ("window", "cli"):
            print("  %-7s sample %8.1f   big %8.1f   difference %8.1f" % (
                kind, best[("sample", kind)] * 1e3, best[("big", kind)] * 1e3,
                (best[("big", kind)] - best[("sample", kind)]) * 1e3))
        window = best[("big", "window")] - best[("sample", "window")]
        cli = best[("big", "cli")] - best[("sample", "cli")]
        print("window / caravan-cli, each less the sample: %.2f" % (window / cli))
    finally:
        if screen:
            screen.kill()
            screen.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
