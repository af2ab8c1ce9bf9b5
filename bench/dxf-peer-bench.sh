#!/usr/bin/env bash
# Reads and writes one generated DXF of 1e6 entities with the host (the DXF layer alone, and whole drawings through
# the codec table into a database) and with ezdxf, side by side, with the peak memory of processes that only read.
set -euo pipefail
cd "$(dirname "$0")/.."
file=${ORVEX_DXF_BENCH_FILE:-/tmp/orvex-dxf-bench-1000000.dxf}
export ORVEX_DXF_BENCH_FILE=$file
rm -f "$file"

cmake --preset native >/dev/null
cmake --build --preset native -j2 --target orvex_bench
echo "== host: DXF layer and whole drawings"
./build/native/bench/orvex_bench --benchmark_filter='^(Dxf|Drawing)'
peak() { /usr/bin/time -f "%M" ./build/native/bench/orvex_bench --benchmark_filter="$1" 2>&1 >/dev/null | tail -1; }
echo "== peak resident KiB of a process that only reads"
echo "DXF layer, 1e6: $(peak '^DxfRead/1000000')"
echo "drawing, 1e5: $(peak '^DrawingRead/100000/')"
echo "drawing, 1e6: $(peak '^DrawingRead/1000000/')"
echo "== ezdxf $(/usr/bin/python3 -c 'import ezdxf; print(ezdxf.__version__)') on $file ($(du -m "$file" | cut -f1) MB)"
/usr/bin/python3 tools/dxf-peer.py time-read "$file"
/usr/bin/python3 tools/dxf-peer.py time-write "$file" "${file%.dxf}-ezdxf.dxf"
rm -f "${file%.dxf}-ezdxf.dxf"
