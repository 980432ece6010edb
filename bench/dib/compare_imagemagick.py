#!/usr/bin/env python3
"""Enlarging by 2, reducing by 2 and the half-turn of a 2048x2048 24-bit
bitmap file against ImageMagick's -sample 200%, -sample 50% and -rotate 180
on the same file, timed in one run.

Our figures come from dib_zoom_bench (best real time per call, on the DIB
read from the file). ImageMagick's figure is the best wall time of
`convert FILE OPERATION null:` less the best wall time of `convert FILE
null:`, which is its start-up and the reading of the file; null: writes
nothing.
"""
import argparse
import json
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TARGET = 5.0  # each operation at least this many times faster than ImageMagick's
OPERATIONS = [
    ("zoom_in_2", "enlarge by 2 (DIB_ZOOMIN)", ["-sample", "200%"]),
    ("zoom_out_2", "reduce by 2 (DIB_ZOOMOUT)", ["-sample", "50%"]),
    ("half_turn", "half-turn (DIB_FLIPBITS)", ["-rotate", "180"]),
]


def our_times(bench: Path, picture: Path, min_time: float):
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "ours.json"
        run = subprocess.run([str(bench), f"--input={picture}", f"--benchmark_min_time={min_time}",
                              "--benchmark_repetitions=3", f"--benchmark_out={out}",
                              "--benchmark_out_format=json"], capture_output=True, text=True)
        if run.returncode != 0 or not out.exists():
            sys.exit(f"dib_zoom_bench failed:\n{run.stderr}{run.stdout}")
        data = json.loads(out.read_text())
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    times = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        name = b["run_name"].split("/")[0]
        seconds = b["real_time"] * scale[b["time_unit"]]
        times[name] = min(seconds, times.get(name, seconds))
    return times


def wall_time(args, repeat: int) -> float:
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        best = min(best, time.perf_counter() - start)
    return best


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="build folder holding bin/dib_zoom_bench")
    parser.add_argument("--repeat", type=int, default=5, help="runs of convert per command; the best counts")
    parser.add_argument("--min-time", type=float, default=0.5, help="seconds per benchmark of ours")
    args = parser.parse_args()

    bench = args.build / "bin" / "dib_zoom_bench"
    convert = shutil.which("convert")
    if not bench.exists():
        print(f"{bench} not found; build with the release preset first", file=sys.stderr)
        return 1
    if convert is None:
        print("ImageMagick's convert is not installed (Debian package imagemagick)", file=sys.stderr)
        return 1

    with tempfile.TemporaryDirectory() as tmp:
        picture = Path(tmp) / "picture.bmp"
        subprocess.run([str(bench), f"--write-input={picture}"], check=True)
        ours = our_times(bench, picture, args.min_time)
        baseline = wall_time([convert, str(picture), "null:"], args.repeat)
        theirs = {name: wall_time([convert, str(picture), *options, "null:"], args.repeat) - baseline
                  for name, _, options in OPERATIONS}

    version = subprocess.run([convert, "-version"], capture_output=True, text=True).stdout.splitlines()[0]
    version = version.removeprefix("Version: ").split(" http")[0]
    print(f"\n2048x2048 24-bit DIB against {version} on the same file")
    print(f"  (convert's start-up and reading of the file, timed alone and taken off: {baseline * 1e3:.1f} ms)")
    for name, what, options in OPERATIONS:
        mine = ours.get(name)
        net = theirs[name]
        if mine is None:
            print(f"  {what}: did not run; convert {' '.join(options)} {net * 1e3:.1f} ms")
            continue
        ratio = net / mine
        print(f"  {what}: {mine * 1e3:.2f} ms, convert {' '.join(options)} {net * 1e3:.1f} ms: {ratio:.1f}x faster, "
              f"target at least {TARGET:.0f}x: {'met' if ratio >= TARGET else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
