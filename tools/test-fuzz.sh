#!/usr/bin/env bash
# The fuzz targets in the test command: each runs its seed corpus, then fuzzes for a few seconds from it
# (a fresh corpus each time, so that the run is the same on every machine). Fails on any finding.
#   bash tools/test-fuzz.sh [seconds per target]     (default: 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=(FuzzPlanIntersections FuzzInsideTests FuzzConstructions FuzzPolylines FuzzMeasures)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
out=build/fuzz
rm -rf "$out/ci"
/usr/bin/python3 fuzz/seeds/make_seeds.py "$out/ci/seeds"
for target in "${targets[@]}"; do
  mkdir -p "$out/ci/corpus/$target"
  if ! "$out/fuzz/$target" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" \
      -seed=1 -print_final_stats=1 -artifact_prefix="$out/ci/$target-" \
      "$out/ci/corpus/$target" "$out/ci/seeds/$target" >"$out/ci/$target.log" 2>&1; then
    tail -40 "$out/ci/$target.log" >&2
    echo "test-fuzz: $target found something (log: $out/ci/$target.log)" >&2
    exit 1
  fi
  echo "test-fuzz: $target $(sed -n 's/^stat::number_of_executed_units: *//p' "$out/ci/$target.log" | tail -1) executions, nothing found"
done
