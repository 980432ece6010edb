#!/usr/bin/env bash
# run_fuzzers.sh BIN_DIR SECONDS: runs every fuzz_* target in BIN_DIR for
# SECONDS each, starting from its seed folder tests/fuzz/seeds/<name> when
# there is one. A finding (crash, sanitizer report, leak) fails the run.
set -euo pipefail
bin_dir=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
shopt -s nullglob
targets=("$bin_dir"/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $bin_dir" >&2
  exit 1
fi
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds=()
  [ -d "$here/seeds/$name" ] && seeds=("$here/seeds/$name")
  echo "== $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" 2>&1 | tail -n 12
  rc=${PIPESTATUS[0]}
  rm -rf "$corpus"
  [ "$rc" -eq 0 ] || { echo "$name: finding (exit $rc)" >&2; exit 1; }
done
echo "fuzzing: ${#targets[@]} targets ran clean"
