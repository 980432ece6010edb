#!/usr/bin/env python3
"""The texture tool as a whole process against the floor of producing its file:
`pnvtxr render --style 13` at 4096x4096 to a BMP file, against `dd` writing the
same bytes (a copy of that file, from the page cache, to the same folder), timed
in one run, best of several.

Two dd figures are printed: with dd's own 512-byte blocks, and with 1 MiB
blocks, the quickest way of writing the file here. The target reads against the
first; both are shown.
"""
import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

from compare_plasma import wall_time

TARGET = 1.5  # the tool at most this many times dd


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="build folder holding bin/pnvtxr")
    parser.add_argument("--size", type=int, default=4096)
    parser.add_argument("--repeat", type=int, default=7, help="runs of each command; the best counts")
    parser.add_argument("--folder", type=Path, default=None, help="where the files go (default: a temporary folder)")
    args = parser.parse_args()

    tool = args.build / "bin" / "pnvtxr"
    if not tool.exists():
        print(f"{tool} not found; build with the release preset first", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory(dir=args.folder) as tmp:
        out = Path(tmp) / "style13.bmp"
        copy = Path(tmp) / "copy.bmp"
        size = f"{args.size}x{args.size}"
        render = [str(tool), "render", "--style", "13", "--size", size, "-o", str(out)]
        subprocess.run(render, check=True)  # the file exists and is in the page cache for dd
        tool_time = wall_time(render, args.repeat)
        dd_small = wall_time(["dd", f"if={out}", f"of={copy}", "status=none"], args.repeat)
        dd_large = wall_time(["dd", f"if={out}", f"of={copy}", "bs=1M", "status=none"], args.repeat)
        file_bytes = out.stat().st_size

    print(f"\nThe texture tool against dd, {size}, {file_bytes} bytes written to {args.folder or 'a temporary folder'}:")
    print(f"  pnvtxr render --style 13: {tool_time * 1e3:.1f} ms")
    ratio = tool_time / dd_small
    print(f"  dd (512-byte blocks):     {dd_small * 1e3:.1f} ms: the tool takes {ratio:.2f}x, "
          f"target at most {TARGET}x: {'met' if ratio <= TARGET else 'MISSED'}")
    print(f"  dd (1 MiB blocks):        {dd_large * 1e3:.1f} ms: the tool takes {tool_time / dd_large:.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
