#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Opening a campaign cold: whole caravan-cli runs in fresh processes against
decoding the campaign's two pictures in a fresh process.

    tools/cold_open.py [--bin build/bin] [--runs 5] [--keep DIR] [--empty-strat]

Generates the campaigns with caravan_make_campaign (a 20 x 16 one, the
1020 x 624 one with 1287 regions and a 43 000-line descr_strat.txt whose 2847
resource lines carry quantities, and a 5456 x 2464 one), copies caravan-cli
into a program folder of its own with a resources.txt that lists the
campaigns' names, and times `caravan-cli --campaign DIR --print hover:0,0`.
For each size: the best of --runs runs, less the best on the 20 x 16 campaign
(the program's start-up), divided by the best of --runs runs of
caravan_decode_cold, which times stbi_load of the two pictures inside a fresh
process. The rounds interleave the campaigns, so that the load of a shared
machine falls on all of them alike.

Times are given twice: wall time, and CPU time (user and system, from the
child's resource usage; caravan_decode_cold measures its own around the
calls). On a machine that others share, the CPU time is the steadier one.
With --empty-strat each campaign is opened once more with an empty strategy
file (--strat), which shows what the strategy file costs.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

# name, generator arguments
CAMPAIGNS = [
    ("20x16", ["--width", "20", "--height", "16", "--regions", "4", "--resources", "8", "--seed", "1"]),
    ("1020x624", ["--width", "1020", "--height", "624", "--regions", "1287", "--resources", "2847",
                  "--seed", "2", "--script-lines", "43000", "--amounts"]),
    ("5456x2464", ["--width", "5456", "--height", "2464", "--regions", "2000", "--resources", "5000",
                   "--seed", "4"]),
]


def run_timed(command):
    """Wall and CPU seconds of one run of `command` in a fresh process."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    error = process.stderr.read()
    process.stderr.close()
    if process.returncode != 0:
        sys.exit("%s failed (%d): %s" % (" ".join(command), process.returncode, error.decode(errors="replace")))
    return wall, usage.ru_utime + usage.ru_stime


def decode_timed(decoder, folder):
    out = subprocess.run([decoder, os.path.join(folder, "map_regions.tga"), os.path.join(folder, "map_features.tga")],
                         check=True, capture_output=True, text=True).stdout.split()
    return float(out[0]) / 1e3, float(out[1]) / 1e3


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin"),
                        help="folder of caravan-cli, caravan_make_campaign and caravan_decode_cold")
    parser.add_argument("--runs", type=int, default=5, help="runs of each program per campaign; the best counts")
    parser.add_argument("--keep", help="generate the campaigns into this folder and keep them (reused when there)")
    parser.add_argument("--empty-strat", action="store_true",
                        help="also open each campaign with an empty strategy file")
    args = parser.parse_args()

    binaries = os.path.abspath(args.bin)
    work = tempfile.mkdtemp(prefix="caravan_cold_")
    try:
        campaigns_root = os.path.abspath(args.keep) if args.keep else work
        program = os.path.join(work, "program")
        os.makedirs(program)
        cli = os.path.join(program, "caravan-cli")
        shutil.copy2(os.path.join(binaries, "caravan-cli"), cli)
        maker = os.path.join(binaries, "caravan_make_campaign")
        decoder = os.path.join(binaries, "caravan_decode_cold")
        empty_strat = os.path.join(work, "empty_strat.txt")
        open(empty_strat, "wb").close()

        folders = {}
        for name, generator_args in CAMPAIGNS:
            folder = os.path.join(campaigns_root, name)
            if not os.path.exists(os.path.join(folder, "descr_strat.txt")):
                subprocess.run([maker, *generator_args, folder], check=True, stdout=subprocess.DEVNULL)
            folders[name] = folder
        # The reference files of the program folder: the names the campaigns use.
        subprocess.run([maker, "--program", program], check=True)

        best = {}

        def keep_best(key, times):
            old = best.get(key, (float("inf"), float("inf")))
            best[key] = (min(old[0], times[0]), min(old[1], times[1]))

        for _ in range(args.runs):
            for name, _ in CAMPAIGNS:
                opening = [cli, "--campaign", folders[name], "--print", "hover:0,0"]
                keep_best((name, "open"), run_timed(opening))
                if args.empty_strat:
                    keep_best((name, "empty strat"), run_timed(opening + ["--strat", empty_strat]))
                if name != CAMPAIGNS[0][0]:
                    keep_best((name, "decode"), decode_timed(decoder, folders[name]))

        tiny = CAMPAIGNS[0][0]
        print("best of %d; ms as wall / CPU" % args.runs)
        print("%-10s start-up (%s): %7.1f / %7.1f" % ("", tiny, best[(tiny, "open")][0] * 1e3,
                                                     best[(tiny, "open")][1] * 1e3))
        for name, _ in CAMPAIGNS[1:]:
            line = "%-10s" % name
            for clock, label in ((0, "wall"), (1, "CPU")):
                opening = best[(name, "open")][clock] - best[(tiny, "open")][clock]
                decode = best[(name, "decode")][clock]
                line += "  %s: open %7.1f ms, decode %7.1f ms, ratio %5.2f" % (label, opening * 1e3, decode * 1e3,
                                                                               opening / decode)
            if args.empty_strat:
                strat = [best[(name, "open")][c] - best[(name, "empty strat")][c] for c in (0, 1)]
                line += "  strategy file: %.1f / %.1f ms" % (strat[0] * 1e3, strat[1] * 1e3)
            print(line)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
