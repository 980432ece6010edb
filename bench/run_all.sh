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

echo "== Every style at 1024x1024 and 4096x4096 against style 13 (styles 21, 59 and 60 among them), the random-draw"
echo "   floor, eight threads against one, and style 10 with long strokes"
load
"$bench"

echo
echo "== The texture tool as a whole process against dd writing the same bytes"
load
python3 "$here/tool_floor.py" "$build"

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
echo "== Numbers, dates and times formatted, against ICU and snprintf on the same values; compiling against formatting"
load
"$build/bin/format_bench"

echo
echo "== A 2048x2048 24-bit DIB enlarged, reduced and turned, against ImageMagick on the same file, in one run"
load
python3 "$here/dib/compare_imagemagick.py" "$build"

echo
echo "== Settings files: 100,000 sections or keys listed, and a cached read of a 2 MB file, against plain file calls"
load
"$build/bin/profile_bench"

echo
echo "== The open dialog's file list: 10,000 files listed and sorted by name and by date, and a keyword search of a"
echo "   10,000-file tree, against the one-second budget and find | sort on the same files"
load
"$build/bin/filedlg_bench"
