#!/usr/bin/env bash
# The recorded session of docs/interactive.md runs as recorded: a site line drawn with keywords, the drag tools
# driven by cursor lines, a table; the picture made during a drag shows its preview, the final one shows none.
set -euo pipefail
shell=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$shell" --script "$script" >out.txt 2>&1 || { cat out.txt; echo "orvex-cad failed"; exit 1; }
status=0
for line in 'drawPolyline -> 1' 'tangent -> 1' 'arc3 -> 0' 'arc3 -> 1' 'table -> 1' '直角模式 开' \
            'Wrote drag-arc.png' 'Wrote drag-tangent.svg' 'Wrote site.png: 22 entities drawn'; do
  grep -qF -- "$line" out.txt || { echo "missing from the session: $line"; status=1; }
done
preview='stroke:rgb(10%,35%,90%)'
grep -qF "$preview" drag-tangent.svg || { echo "the picture made during the drag shows no preview"; status=1; }
! grep -qF "$preview" site.svg || { echo "a preview is still shown after the drags"; status=1; }
[ $status = 0 ] || cat out.txt
exit $status
