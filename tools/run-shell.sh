#!/usr/bin/env bash
# The host as a program: builds orvex-cad, writes the sample site drawing (build/shell-run/site.dxf), opens it in
# the shell and runs the site script of the module's services on it, leaving the changed drawing
# (site-after.dxf), its pictures as PNG and SVG and the session's log in build/shell-run/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/shell-run
mkdir -p "$out"

bash tools/bootstrap.sh
cmake --preset native >/dev/null
cmake --build --preset native -j2 --target orvex-cad terrain
shell=$root/build/native/shell/orvex-cad

"$shell" --write-sample "$out/site.dxf"
# The registry of this run stays in the output folder.
status=0
"$shell" "$out/site.dxf" --registry "$out/registry" --script shell/samples/site.scr --size 1600x900 \
  --save "$out/site-after.dxf" --png "$out/site.png" --svg "$out/site.svg" >"$out/site.log" 2>&1 || status=$?
echo "run-shell: the session's log in $out/site.log"
for f in site.dxf site-after.dxf site.png site.svg; do
  [ -f "$out/$f" ] && echo "run-shell: $out/$f"
done
[ $status = 0 ] || echo "run-shell: the session ended with status $status (see the log)"
exit $status
