#!/usr/bin/env bash
# Every benchmark, with the ratios they are read by:
#   bench/run_all.sh BUILD_DIR   (a release build with PNV_BENCH=ON)
set -euo pipefail

build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
bench="$build/bin/texture_bench"
if [[ ! -x "$bench" ]]; then
  echo "$bench not found; configure and build with: cmake --preset release && cmake --build --preset release" >&2
  exit 1
fi

# The figures depend on what else the machine runs; the load is shown with them.
load() { [[ -r /proc/loadavg ]] && echo "(load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors)"; }

echo "== Every style at 1024x1024 and 4096x4096, the random-draw floor, eight threads against one"
load
"$bench"

echo
echo "== Style 13 against ImageMagick and the floor, in one run"
load
python3 "$here/compare_plasma.py" "$build"
load

echo
echo "== Block transfers: BitBlt SRCCOPY of a full surface and StretchDIBits at twice the size, against memcpy"
load
"$build/bin/gdi_bench"

echo
echo "== A 4096x4096 24-bit bitmap file read and written, against plain file calls"
load
"$build/bin/dib_bench"

echo
echo "== Settings files: 100,000 sections or keys listed, and a cached read of a 2 MB file, against plain file calls"
load
"$build/bin/profile_bench"
