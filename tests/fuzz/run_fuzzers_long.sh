#!/usr/bin/env bash
# run_fuzzers_long.sh BIN_DIR RUNS [NAME...]: runs every fuzz_* target in
# BIN_DIR (or only those named) at once, each in its own process, until it
# has executed RUNS inputs or found something, then prints one line per
# target: executions, speed, coverage, corpus and findings. Corpora and
# findings stay under BIN_DIR/../fuzz-long, so a later run goes on from
# where this one stopped. Any finding (crash, leak, timeout, out of memory)
# fails the run; inputs slower than ten seconds are kept there too and
# counted apart, as they are worth a look but are no fault.
set -uo pipefail
bin_dir=$(cd "$1" && pwd)
runs=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work="$bin_dir/../fuzz-long"
mkdir -p "$work"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for target in "$bin_dir"/fuzz_*; do [ -x "$target" ] && names+=("$(basename "$target")"); done
fi
if [ ${#names[@]} -eq 0 ]; then
  echo "no fuzz targets in $bin_dir" >&2
  exit 1
fi

pids=()
for name in "${names[@]}"; do
  corpus="$work/$name/corpus"
  findings="$work/$name/findings"
  mkdir -p "$corpus" "$findings"
  seeds=()
  [ -d "$here/seeds/$name" ] && seeds=("$here/seeds/$name")
  "$bin_dir/$name" -runs="$runs" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "${seeds[@]}" >"$work/$name/log" 2>&1 &
  pids+=($!)
  echo "started $name (pid $!, log $work/$name/log)"
done

status=0
printf '\n%-22s %12s %9s %8s %8s %8s %9s %5s %s\n' target executions exec/s cov ft corpus findings slow exit
for i in "${!names[@]}"; do
  name=${names[$i]}
  wait "${pids[$i]}"
  rc=$?
  log="$work/$name/log"
  stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  field() { sed -n "s/.* $1: \([0-9]*\).*/\1/p" <<<"$last"; }
  found=$(find "$work/$name/findings" -type f ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$work/$name/findings" -type f -name 'slow-unit-*' | wc -l)
  printf '%-22s %12s %9s %8s %8s %8s %9s %5s %s\n' "$name" "$(stat number_of_executed_units)" \
    "$(stat average_exec_per_sec)" "$(field cov)" "$(field ft)" "$(field corp)" "$found" "$slow" "$rc"
  if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
    status=1
    grep -m 3 -E 'ERROR|SUMMARY|Test unit written' "$log" | sed "s/^/  $name: /"
  fi
done
[ "$status" -eq 0 ] && echo "fuzzing: ${#names[@]} targets reached $runs executions each without a finding"
exit "$status"
