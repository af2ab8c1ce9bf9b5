#!/usr/bin/env bash
# Reads and writes one generated DXF of 1e6 entities with the host's DXF layer and with ezdxf, side by side,
# with the peak memory of a process that only reads it.
set -euo pipefail
cd "$(dirname "$0")/.."
file=${ORVEX_DXF_BENCH_FILE:-/tmp/orvex-dxf-bench-1000000.dxf}
export ORVEX_DXF_BENCH_FILE=$file
rm -f "$file"

cmake --preset native >/dev/null
cmake --build --preset native -j2 --target orvex_bench
echo "== host DXF layer"
./build/native/bench/orvex_bench --benchmark_filter='^Dxf'
echo "== host DXF layer, a process that only reads the 1e6 file: peak resident KiB"
/usr/bin/time -f "%M" ./build/native/bench/orvex_bench --benchmark_filter='^DxfRead/1000000' 2>&1 >/dev/null | tail -1
echo "== ezdxf $(/usr/bin/python3 -c 'import ezdxf; print(ezdxf.__version__)') on $file ($(du -m "$file" | cut -f1) MB)"
/usr/bin/python3 tools/dxf-peer.py time-read "$file"
/usr/bin/python3 tools/dxf-peer.py time-write "$file" "${file%.dxf}-ezdxf.dxf"
rm -f "${file%.dxf}-ezdxf.dxf"
