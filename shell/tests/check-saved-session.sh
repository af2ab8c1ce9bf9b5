#!/usr/bin/env bash
# The main job's session: orvex-cad opens the sample site drawing, runs the site script and saves; ezdxf, the peer,
# audits the saved drawing clean, and it holds everything the sample held (block references with their attributes
# too, which the host keeps without drawing them) plus the five entities the script made.
set -euo pipefail
shell=$1
peer=$2
script=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$shell" --write-sample "$folder/site.dxf" >/dev/null
"$shell" "$folder/site.dxf" --registry "$folder/registry" --script "$script" --save "$folder/saved.dxf" \
  --png "$folder/saved.png" >"$folder/session.log" 2>&1 || { cat "$folder/session.log"; exit 1; }
/usr/bin/python3 "$peer" audit "$folder/site.dxf" >"$folder/before.json"
/usr/bin/python3 "$peer" audit "$folder/saved.dxf" >"$folder/after.json"
/usr/bin/python3 - "$folder/before.json" "$folder/after.json" <<'PY'
import collections, json, sys
before, after = (json.load(open(p, encoding="utf-8")) for p in sys.argv[1:3])
problems = after["errors"] + after["fixes"] + after["warnings"]
if problems:
    sys.exit("the peer found in the saved drawing: " + "; ".join(problems))
kinds = lambda r: collections.Counter(e["type"] for e in r["dump"]["modelspace"])
grown = kinds(after) - kinds(before)
lost = kinds(before) - kinds(after)
if lost or grown != collections.Counter({"LWPOLYLINE": 4, "TEXT": 1}):
    sys.exit("entities lost %r, made %r" % (dict(lost), dict(grown)))
attribs = lambda r: sorted((a["dxf"]["tag"], a["dxf"]["text"]) for e in r["dump"]["modelspace"]
                           if e["type"] == "INSERT" for a in e["attribs"])
if attribs(before) != attribs(after):
    sys.exit("the block references' attributes changed")
print("saved session audited clean: %d entities" % len(after["dump"]["modelspace"]))
PY
[ -s "$folder/saved.png" ] || { echo "no picture"; exit 1; }
