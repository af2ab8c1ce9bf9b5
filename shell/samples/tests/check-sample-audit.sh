#!/usr/bin/env bash
# ezdxf, the peer, opens the sample site drawing that orvex-cad writes and its auditor finds nothing to fix; the
# attributes of the block references read as written.
set -euo pipefail
shell=$1
peer=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$shell" --write-sample "$folder/site.dxf" >/dev/null
/usr/bin/python3 "$peer" audit "$folder/site.dxf" >"$folder/audit.json"
/usr/bin/python3 - "$folder/audit.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
problems = report["errors"] + report["fixes"] + report["warnings"]
if problems:
    sys.exit("the peer found: " + "; ".join(problems))
model = report["dump"]["modelspace"]
values = {a["dxf"]["tag"]: a["dxf"]["text"] for e in model if e["type"] == "INSERT" for a in e["attribs"]}
if values.get("SCALE") != "1:500" or not values.get("PROJECT", "").startswith("\u571f\u65b9"):
    sys.exit("attributes as the peer reads them: %r" % values)
print("the peer audits the sample site clean: %d entities, version %s" % (len(model), report["dxfversion"]))
PY
