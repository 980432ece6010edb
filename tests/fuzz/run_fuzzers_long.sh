#!/usr/bin/env bash
# run_fuzzers_long.sh BIN_DIR RUNS [NAME...]: runs every fuzz_* target in
# BIN_DIR (or only those named) until it has executed RUNS inputs or found
# something, then prints one line per target: executions, speed, coverage,
# corpus and findings. Corpora and findings stay under BIN_DIR/../fuzz-long,
# so a later run goes on from where this one stopped. Any finding (crash,
# leak, timeout, out of memory) fails the run; inputs slower than ten
# seconds are kept there too and counted apart, as they are worth a look but
# are no fault.
#
# FUZZ_WORKERS="name=N ..." gives a target N processes on one corpus (each
# takes up what the others find), which share its RUNS: each runs RUNS / N
# rounded up, and the line shows what they executed together and their
# speeds added up. FUZZ_JOBS caps how many processes run at once (all of
# them when unset); the others wait for a free place.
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

declare -A workers=()
for pair in ${FUZZ_WORKERS:-}; do
  count=${pair#*=}
  if [[ "$pair" != *=* || ! "$count" =~ ^[1-9][0-9]*$ ]]; then
    echo "FUZZ_WORKERS: '$pair' is not name=count" >&2
    exit 1
  fi
  workers[${pair%%=*}]=$count
done
jobs=${FUZZ_JOBS:-0}
if [[ ! "$jobs" =~ ^[0-9]+$ ]]; then
  echo "FUZZ_JOBS: '$jobs' is not a number" >&2
  exit 1
fi

# The exit code of every process that has ended, by pid.
declare -A exit_of=()
reap_one() {
  local pid rc
  wait -n -p pid
  rc=$?
  exit_of[$pid]=$rc
}

started=$(date +%s)
pids=()    # one per process, in start order
owners=()  # the target of each process
logs=()    # the log of each process
running=0
for name in "${names[@]}"; do
  corpus="$work/$name/corpus"
  findings="$work/$name/findings"
  mkdir -p "$corpus" "$findings"
  rm -f "$work/$name"/log*
  seeds=()
  [ -d "$here/seeds/$name" ] && seeds=("$here/seeds/$name")
  n=${workers[$name]:-1}
  share=$(((runs + n - 1) / n))
  for ((k = 1; k <= n; ++k)); do
    if [ "$jobs" -gt 0 ] && [ "$running" -ge "$jobs" ]; then
      reap_one
      running=$((running - 1))
    fi
    log="$work/$name/log"
    [ "$n" -gt 1 ] && log="$work/$name/log.$k"
    # Each worker its own seed, so that they do not walk the same mutations.
    "$bin_dir/$name" -runs="$share" -seed="$((started + 7919 * k))" -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$log" 2>&1 &
    pids+=($!)
    owners+=("$name")
    logs+=("$log")
    running=$((running + 1))
    which=$name
    [ "$n" -gt 1 ] && which="$name worker $k of $n"
    echo "started $which (pid $!, log $log)"
  done
done

# Exit codes, by process, once all are done.
declare -A failed=()
for i in "${!pids[@]}"; do
  pid=${pids[$i]}
  if [ -z "${exit_of[$pid]:-}" ]; then
    wait "$pid"
    exit_of[$pid]=$?
  fi
  rc=${exit_of[$pid]}
  [ "$rc" -ne 0 ] && failed[${owners[$i]}]="${failed[${owners[$i]}]:-} $rc"
done

status=0
total=0
printf '\n%-22s %7s %12s %9s %8s %8s %8s %9s %5s %s\n' target workers executions exec/s cov ft corpus findings slow exit
for name in "${names[@]}"; do
  executions=0
  speed=0
  for i in "${!owners[@]}"; do
    [ "${owners[$i]}" = "$name" ] || continue
    stat() { sed -n "s/^stat::$1: *\([0-9]*\).*/\1/p" "${logs[$i]}" | tail -n 1; }
    done_here=$(stat number_of_executed_units)
    speed_here=$(stat average_exec_per_sec)
    executions=$((executions + ${done_here:-0}))
    speed=$((speed + ${speed_here:-0}))
  done
  total=$((total + executions))
  # Coverage of the corpus the workers left, replayed once by itself (these
  # executions are not counted above).
  replay=$("$bin_dir/$name" -runs=0 -artifact_prefix="$work/$name/findings/" "$work/$name/corpus" 2>&1 |
    grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)' | tail -n 1)
  field() { sed -n "s/.* $1: \([0-9]*\).*/\1/p" <<<"$replay"; }
  found=$(find "$work/$name/findings" -type f ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$work/$name/findings" -type f -name 'slow-unit-*' | wc -l)
  rc=${failed[$name]:-0}
  printf '%-22s %7s %12s %9s %8s %8s %8s %9s %5s %s\n' "$name" "${workers[$name]:-1}" "$executions" "$speed" \
    "$(field cov)" "$(field ft)" "$(field corp)" "$found" "$slow" "${rc# }"
  if [ "$rc" != 0 ] || [ "$found" -ne 0 ] || [ "$executions" -lt "$runs" ]; then
    status=1
    for i in "${!owners[@]}"; do
      [ "${owners[$i]}" = "$name" ] || continue
      grep -m 3 -E 'ERROR|SUMMARY|Test unit written' "${logs[$i]}" | sed "s/^/  $name: /"
    done
  fi
done
echo "executions in all: $total, wall time $(($(date +%s) - started)) s"
[ "$status" -eq 0 ] && echo "fuzzing: ${#names[@]} targets reached $runs executions each without a finding"
exit "$status"
