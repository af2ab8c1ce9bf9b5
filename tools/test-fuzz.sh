#!/usr/bin/env bash
# The fuzz targets in the test command: each runs its seed corpus, then a fixed number of inputs mutated from it
# with a fixed seed and a fresh corpus, so that the run is the same on every machine whatever its speed (a time
# limit would test more or fewer inputs on a busy machine). Fails on any finding. Long runs: tools/fuzz.sh.
#   bash tools/test-fuzz.sh [inputs per target]     (default: 4000)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-4000}
targets=(FuzzPlanIntersections FuzzInsideTests FuzzConstructions FuzzPolylines FuzzMeasures)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
out=build/fuzz
rm -rf "$out/ci"
/usr/bin/python3 fuzz/seeds/make_seeds.py "$out/ci/seeds"
for target in "${targets[@]}"; do
  mkdir -p "$out/ci/corpus/$target"
  if ! "$out/fuzz/$target" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -runs="$runs" \
      -seed=1 -print_final_stats=1 -artifact_prefix="$out/ci/$target-" \
      "$out/ci/corpus/$target" "$out/ci/seeds/$target" >"$out/ci/$target.log" 2>&1; then
    tail -40 "$out/ci/$target.log" >&2
    echo "test-fuzz: $target found something (log: $out/ci/$target.log)" >&2
    exit 1
  fi
  echo "test-fuzz: $target $(sed -n 's/^stat::number_of_executed_units: *//p' "$out/ci/$target.log" | tail -1) executions, nothing found"
done
