#!/usr/bin/env bash
# Reads and writes one generated DXF of 1e6 entities with the host's DXF layer and with ezdxf, side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
file=${ORVEX_DXF_BENCH_FILE:-/tmp/orvex-dxf-bench-1000000.dxf}

cmake --preset native >/dev/null
cmake --build --preset native -j2 --target orvex_bench
echo "== host DXF layer"
ORVEX_DXF_BENCH_FILE=$file ./build/native/bench/orvex_bench --benchmark_filter='^Dxf'
echo "== ezdxf $(/usr/bin/python3 -c 'import ezdxf; print(ezdxf.__version__)') on $file ($(du -m "$file" | cut -f1) MB)"
/usr/bin/python3 tools/dxf-peer.py time-read "$file"
/usr/bin/python3 tools/dxf-peer.py time-write "$file" "${file%.dxf}-ezdxf.dxf"
rm -f "${file%.dxf}-ezdxf.dxf"
