#!/usr/bin/env python3
"""Style 13 (fractal clouds) against ImageMagick's plasma:fractal and against
the random-draw floor, timed in one run at the same sizes.

The engine's figures come from texture_bench (best real time per bitmap); the
ImageMagick figure is the best wall time of `convert -size NxN plasma:fractal
null:` (generation only, no file written) less the best wall time of the same
command at 1x1, which is mostly the program's start-up.
"""
import argparse
import json
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TARGET_PLASMA = 50.0  # style 13 at least this many times faster at 4096
TARGET_FLOOR = 2.0    # style 13 at most this many times the floor


def engine_times(bench: Path, sizes, min_time: float):
    pattern = "^(style_13|random_floor)/(" + "|".join(str(s) for s in sizes) + ")(/real_time)?$"
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "engine.json"
        run = subprocess.run([str(bench), f"--benchmark_filter={pattern}", f"--benchmark_min_time={min_time}",
                              f"--benchmark_out={out}", "--benchmark_out_format=json"],
                             capture_output=True, text=True)
        if run.returncode != 0 or not out.exists() or out.stat().st_size == 0:
            sys.exit(f"texture_bench failed:\n{run.stderr}{run.stdout}")
        data = json.loads(out.read_text())
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    times = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        name = b["run_name"].replace("/real_time", "")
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


def plasma_time(convert: str, size: int, repeat: int, startup: float) -> float:
    return wall_time([convert, "-size", f"{size}x{size}", "plasma:fractal", "null:"], repeat) - startup


def lattice_draws(side: int) -> int:
    span = 1
    while span < side - 1:
        span *= 2
    return (span + 1) ** 2 + 1


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="build folder holding bin/texture_bench")
    parser.add_argument("--sizes", default="1024,4096")
    parser.add_argument("--repeat", type=int, default=3, help="runs of convert per size; the best counts")
    parser.add_argument("--min-time", type=float, default=0.5, help="seconds per engine benchmark")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]

    bench = args.build / "bin" / "texture_bench"
    convert = shutil.which("convert")
    if not bench.exists():
        print(f"{bench} not found; build with the release preset first", file=sys.stderr)
        return 1
    if convert is None:
        print("ImageMagick's convert is not installed (Debian package imagemagick)", file=sys.stderr)
        return 1

    times = engine_times(bench, sizes, args.min_time)
    startup = wall_time([convert, "-size", "1x1", "plasma:fractal", "null:"], args.repeat)
    version = subprocess.run([convert, "-version"], capture_output=True, text=True).stdout.splitlines()[0]
    version = version.removeprefix("Version: ").split(" http")[0]
    print(f"\nStyle 13 against {version} plasma:fractal and the random-draw floor")
    print(f"  (convert start-up, timed at 1x1 and taken off: {startup * 1e3:.1f} ms)")
    for size in sizes:
        style = times.get(f"style_13/{size}")
        floor = times.get(f"random_floor/{size}")
        plasma = plasma_time(convert, size, args.repeat, startup)
        print(f"  {size}x{size}:")
        if style is None:
            print(f"    style 13 did not run (engine or style table incomplete); plasma {plasma * 1e3:.1f} ms")
            continue
        to_plasma = plasma / style
        line = f"    style 13 {style * 1e3:.2f} ms, plasma {plasma * 1e3:.1f} ms: {to_plasma:.1f}x faster"
        if size == 4096:
            line += f", target at least {TARGET_PLASMA:.0f}x: {'met' if to_plasma >= TARGET_PLASMA else 'MISSED'}"
        print(line)
        if floor is not None:
            to_floor = style / floor
            line = (f"    floor {floor * 1e3:.2f} ms ({lattice_draws(size)} draws): style 13 takes "
                    f"{to_floor:.2f}x the floor")
            if size == 4096:
                line += f", target at most {TARGET_FLOOR:.0f}x: {'met' if to_floor <= TARGET_FLOOR else 'MISSED'}"
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
