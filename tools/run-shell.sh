#!/usr/bin/env bash
# The host as a program: builds orvex-cad and runs it with a script of the module's services that draws a small
# site, leaving a picture of it as PNG and SVG in build/shell-run/. (Drawings as DXF files join when the host
# reads and writes them.)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/shell-run
mkdir -p "$out"

bash tools/bootstrap.sh
cmake --preset native >/dev/null
cmake --build --preset native -j2 --target orvex-cad
shell=$root/build/native/shell/orvex-cad

# The registry of this run stays in the output folder.
status=0
"$shell" --registry "$out/registry" --script shell/samples/site.scr --size 1600x900 \
  --png "$out/site.png" --svg "$out/site.svg" >"$out/site.log" || status=$?
echo "run-shell: the session's log in $out/site.log"
for f in site.dxf site.png site.svg; do
  [ -f "$out/$f" ] && echo "run-shell: $out/$f"
done
exit $status
