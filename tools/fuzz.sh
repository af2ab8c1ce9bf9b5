#!/usr/bin/env bash
# Runs the fuzz targets one after another (one process at a time) for as long as asked, on a corpus that grows
# under build/fuzz/corpus. Findings (inputs that broke something) go to build/fuzz/findings; each run's
# executions are appended to build/fuzz/runs.log.
#   bash tools/fuzz.sh [seconds per target] [target ...]     (default: 60 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(FuzzPlanIntersections FuzzInsideTests FuzzConstructions FuzzPolylines FuzzMeasures)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 >/dev/null
out=build/fuzz
/usr/bin/python3 fuzz/seeds/make_seeds.py "$out/seeds"
mkdir -p "$out/findings"
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target"
  log="$out/findings/$target.log"
  # Inputs of a few kilobytes at most; one that runs longer than the timeout is a finding (a time bomb).
  set +e
  "$out/fuzz/$target" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$out/findings/$target-" \
    "$out/corpus/$target" "$out/seeds/$target" >"$log" 2>&1
  status=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # An input that ran longer than 10 s across its runs (the leak check runs it again) is written as a slow unit
  # without stopping the fuzzer: a time bomb all the same.
  slow=$(grep -c 'Test unit written to .*slow-unit' "$log" || true)
  echo "$(date -u +%FT%TZ) $target ${seconds}s executions=${runs:-?} status=$status slow_units=$slow" |
    tee -a "$out/runs.log"
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target found something; see $log and $out/findings/" >&2
    exit "$status"
  fi
  if [ "$slow" -ne 0 ]; then
    echo "fuzz: $target wrote a slow unit; see $log and $out/findings/$target-slow-unit-*" >&2
    slow_found=1
  fi
done
exit "${slow_found:-0}"
