#!/usr/bin/python3
"""ezdxf as a black-box peer of the host's DXF layer.

  dxf-peer.py audit FILE        open FILE, audit it; print JSON: errors, fixes, warnings (of loading), version,
                                encoding, dump
  dxf-peer.py compare A B       print "equal" when the dumps of A and B are equal, else the first difference
  dxf-peer.py make VERSION OUT  write a drawing of VERSION (R2000, R2013) with entities of several kinds, table
                                entries, extended data and extension dictionaries
  dxf-peer.py inserts FILE      the block references of model space, one line each, tab-separated: INSERT, block
                                name, insertion point (x y z, in the plane of the normal), scale (x y z), rotation
                                (degrees), normal (x y z); after each, a line per attribute: ATTRIB, tag, text,
                                insertion point (x y z), height, flags, field length
  dxf-peer.py hatch-paths FILE  the area of each boundary path of each hatch of the modelspace, as ezdxf draws
                                it (flattened to 1e-6), as JSON: handle -> [areas]
  dxf-peer.py time-read FILE    seconds for ezdxf.readfile(FILE) and the peak memory, as JSON
  dxf-peer.py time-write FILE OUT  read FILE, then seconds for doc.saveas(OUT), as JSON

The dump is canonical (sorted keys, reals as Python floats) so that two runs compare as text.
"""
import json
import logging
import resource
import sys
import time

import ezdxf
from ezdxf.enums import TextEntityAlignment
from ezdxf.math import Vec2, Vec3


# Variables that differ between two loads of the same file (ezdxf sets them) or between writers.
VOLATILE = {"$HANDSEED", "$TDCREATE", "$TDUCREATE", "$TDUPDATE", "$TDUUPDATE", "$FINGERPRINTGUID", "$VERSIONGUID"}


class Collected(logging.Handler):
    def __init__(self):
        super().__init__(level=logging.WARNING)
        self.messages = []

    def emit(self, record):
        self.messages.append(record.getMessage())


def plain(value):
    if isinstance(value, (Vec2, Vec3)):
        return [float(c) for c in value]
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, float):
        return float(value)
    if isinstance(value, (bytes, bytearray)):
        return value.hex().upper()
    return value


def attributes(entity):
    attrs = entity.dxf.all_existing_dxf_attribs()
    return {key: plain(value) for key, value in sorted(attrs.items())}


def xrecord_or_keys(entity):
    """An XRECORD's tags, a dictionary's keys with what they hold, or the type of anything else."""
    if entity.dxftype() == "XRECORD":
        return [[code, plain(value)] for code, value in entity.tags]
    if entity.dxftype() == "DICTIONARY":
        return {key: xrecord_or_keys(value) if hasattr(value, "dxftype") else str(value)
                for key, value in sorted(entity.items())}
    return entity.dxftype()


def entity_dump(entity):
    out = {"type": entity.dxftype(), "dxf": attributes(entity)}
    if entity.xdata is not None:
        out["xdata"] = {app: [[code, plain(value)] for code, value in tags]
                        for app, tags in sorted(entity.xdata.data.items())}
    if entity.has_extension_dict:
        out["extension_dictionary"] = xrecord_or_keys(entity.get_extension_dict().dictionary)
    if entity.dxftype() == "LWPOLYLINE":
        out["points"] = [plain(p) for p in entity.get_points("xyseb")]
    if entity.dxftype() == "INSERT":
        out["attribs"] = [entity_dump(a) for a in entity.attribs]
    if entity.dxftype() == "POLYLINE":
        out["vertices"] = [entity_dump(v) for v in entity.vertices]
    if entity.dxftype() == "MTEXT":
        out["text"] = entity.text
    if entity.dxftype() == "HATCH":
        out["paths"] = [[plain(list(p.vertices))] if hasattr(p, "vertices") else
                        [[type(e).__name__, {k: plain(v) for k, v in sorted(vars(e).items()) if not k.startswith("_")}]
                         for e in p.edges] for p in entity.paths]
        out["pattern"] = ([[plain(line.angle), plain(line.base_point), plain(line.offset), plain(line.dash_length_items)]
                           for line in entity.pattern.lines] if entity.pattern else [])
    return out


def dump(doc):
    header = {name: plain(doc.header[name]) for name in sorted(doc.header.varnames()) if name not in VOLATILE}
    tables = {}
    for name in ("layers", "linetypes", "styles", "appids", "ucs", "views", "dimstyles", "block_records"):
        table = getattr(doc, name)
        tables[name] = sorted((entity_dump(e) for e in table), key=lambda e: e["dxf"].get("name", ""))
    blocks = {block.name: [entity_dump(e) for e in block] for block in doc.blocks}
    # The named-object dictionary: its keys, and what the dictionaries of applications (not ACAD's own) hold.
    named = {key: (xrecord_or_keys(value) if not key.upper().startswith("ACAD") else "")
             for key, value in sorted(doc.rootdict.items())}
    groups = {name: [e.dxf.handle for e in group] for name, group in doc.groups}
    return {"header": header, "tables": tables, "blocks": blocks, "named_objects": named, "groups": groups,
            "modelspace": [entity_dump(e) for e in doc.modelspace()]}


def load(path):
    collected = Collected()
    logging.getLogger("ezdxf").addHandler(collected)
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    logging.getLogger("ezdxf").removeHandler(collected)
    return doc, auditor, collected.messages


def audit(path):
    doc, auditor, warnings = load(path)
    result = {
        "file": path,
        "warnings": warnings,
        "version": doc.acad_release,
        "dxfversion": doc.dxfversion,
        "encoding": doc.encoding,
        "errors": [str(e.message) for e in auditor.errors],
        "fixes": [str(f.message) for f in auditor.fixes],
        "dump": dump(doc),
    }
    print(json.dumps(result, sort_keys=True, ensure_ascii=False, indent=1))


def first_difference(a, b, path=""):
    if type(a) is not type(b):
        return f"{path}: {a!r} != {b!r}"
    if isinstance(a, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                return f"{path}/{key}: only in {'second' if key not in a else 'first'}"
            found = first_difference(a[key], b[key], f"{path}/{key}")
            if found:
                return found
        return None
    if isinstance(a, list):
        if len(a) != len(b):
            return f"{path}: {len(a)} items != {len(b)} items"
        for i, (x, y) in enumerate(zip(a, b)):
            found = first_difference(x, y, f"{path}[{i}]")
            if found:
                return found
        return None
    return None if a == b else f"{path}: {a!r} != {b!r}"


def compare(first, second):
    difference = first_difference(dump(load(first)[0]), dump(load(second)[0]))
    print("equal" if difference is None else "differ at " + difference)


def make(version, out):
    doc = ezdxf.new(version)
    # Chinese names in GBK (ANSI_936), as Chinese drawings of R2000 are; later versions are UTF-8 whatever it says.
    doc.encoding = "gbk"
    doc.linetypes.add("DASHED", pattern=[0.75, 0.5, -0.25], description="Dashed __ __ __")
    doc.layers.add("等高线", color=3)
    doc.layers.add("Boundary", color=1, linetype="DASHED")
    doc.styles.add("宋体", font="simsun.ttc")
    doc.appids.add("ORVEX")
    msp = doc.modelspace()
    msp.add_line((3500000.125, 500000.5, 0), (3500010.25, 500020.75, 1.5), dxfattribs={"layer": "Boundary"})
    msp.add_circle((1, 2), 3.25)
    msp.add_arc((0, 0), 10, 30, 120.5)
    msp.add_lwpolyline([(0, 0, 0.5, 0.5, 0.25), (10, 0, 0, 0, -0.5), (10, 10)], format="xyseb", close=True,
                       dxfattribs={"layer": "等高线"})
    msp.add_polyline3d([(0, 0, 1), (1, 1, 2), (2, 0, 3)])
    msp.add_text("高程 12.5 m", dxfattribs={"height": 2.5, "style": "宋体", "insert": (5, 5)})
    msp.add_mtext("第一行\\P second line ✓", dxfattribs={"char_height": 1.5})
    msp.add_point((0.1, 0.2, 0.3))
    msp.add_ellipse((0, 0), major_axis=(5, 0), ratio=0.4)
    msp.add_polyline2d([(3500000.5, 500000.25, 0.5, 0.5, 0.25), (3500010, 500000, 0, 0, 0), (3500010, 500010, 0, 0, -1)],
                       format="xyseb", close=True, dxfattribs={"layer": "等高线", "elevation": (0, 0, 101.5)})
    msp.add_xline((1, 2), (0, 1))
    msp.add_ray((1, 2), (1, 0))
    middle = msp.add_text("Middle", dxfattribs={"height": 1.25, "rotation": 30})
    middle.set_placement((7, 8), align=TextEntityAlignment.MIDDLE)
    styled = msp.add_circle((5, 5), 1.5, dxfattribs={"true_color": ezdxf.rgb2int((200, 100, 50)), "lineweight": 35,
                                                      "linetype": "DASHED", "ltscale": 2.0, "invisible": 1})
    styled.dxf.color = 5
    msp.add_spline([(0, 0), (1, 2), (3, 1), (4, 4)])
    hatch = msp.add_hatch(color=2)
    hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
    # A pattern hatch whose outline runs clockwise through an arc and an elliptical arc, with a bulged island.
    patterned = msp.add_hatch(color=3)
    patterned.set_pattern_fill("ANSI31", scale=0.5, angle=15)
    outline = patterned.paths.add_edge_path()
    outline.add_line((3500000, 500000), (3500000, 500010))
    outline.add_line((3500000, 500010), (3500010, 500010))
    outline.add_arc((3500010, 500005), 5, 270, 90, ccw=False)
    outline.add_ellipse((3500005, 500000), (5, 0), 0.4, 180, 360, ccw=False)
    patterned.paths.add_polyline_path([(3500002, 500002, 0.5), (3500004, 500002, 0), (3500004, 500004, 0)],
                                      is_closed=True)
    doc.layout("Layout1").add_line((0, 0), (100, 50))
    block = doc.blocks.new("SURVEY_POINT")
    block.add_circle((0, 0), 0.5)
    block.add_attdef("ELEV", (0.7, 0), dxfattribs={"height": 0.5})
    ref = msp.add_blockref("SURVEY_POINT", (100, 200), dxfattribs={"rotation": 15})
    ref.add_attrib("ELEV", "123.45", (100.7, 200))
    tagged = msp.add_line((0, 0), (1, 0))
    tagged.set_xdata("ORVEX", [(1000, "测站 A"), (1040, 1.0 / 3.0), (1070, 7), (1010, (1, 2, 3))])
    tagged.new_extension_dict()
    xdict = tagged.get_extension_dict()
    xrecord = xdict.add_xrecord("ORVEX_DATA")
    xrecord.reset([(1, "text"), (40, 2.0 / 3.0), (90, 42)])
    survey = doc.rootdict.add_new_dict("ORVEX_SURVEY")
    station = survey.add_xrecord("STATION_A")
    station.reset([(1, "测站 A"), (10, (3500000.125, 500000.5, 12.25)), (70, 3), (330, tagged.dxf.handle)])
    doc.saveas(out)


def inserts(path):
    doc = ezdxf.readfile(path)
    numbers = lambda values: [repr(float(v)) for v in values]
    for ref in doc.modelspace().query("INSERT"):
        d = ref.dxf
        print("\t".join(["INSERT", d.name] + numbers(d.insert) + numbers((d.xscale, d.yscale, d.zscale)) +
                        numbers((d.rotation,)) + numbers(d.extrusion)))
        for a in ref.attribs:
            print("\t".join(["ATTRIB", a.dxf.tag, a.dxf.text] + numbers(a.dxf.insert) + numbers((a.dxf.height,)) +
                            [str(a.dxf.flags), str(a.dxf.get("field_length", 0))]))


def hatch_paths(path):
    from ezdxf import path as paths
    from ezdxf.math import area
    doc = ezdxf.readfile(path)
    out = {}
    for hatch in doc.modelspace().query("HATCH"):
        out[hatch.dxf.handle] = [abs(area(list(p.flattening(1e-6)))) for p in paths.from_hatch(hatch)]
    print(json.dumps(out, sort_keys=True))


def peak_megabytes():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0


def timed(action):
    """Wall and CPU seconds of action(), and its result."""
    wall, cpu = time.perf_counter(), time.process_time()
    result = action()
    return time.perf_counter() - wall, time.process_time() - cpu, result


def time_read(path):
    wall, cpu, doc = timed(lambda: ezdxf.readfile(path))
    print(json.dumps({"read_seconds": wall, "read_cpu_seconds": cpu, "entities": len(doc.modelspace()),
                      "peak_mb": peak_megabytes()}))


def time_write(path, out):
    doc = ezdxf.readfile(path)
    wall, cpu, _ = timed(lambda: doc.saveas(out))
    print(json.dumps({"write_seconds": wall, "write_cpu_seconds": cpu, "peak_mb": peak_megabytes()}))


def main(argv):
    commands = {"audit": (audit, 1), "compare": (compare, 2), "make": (make, 2), "inserts": (inserts, 1), "hatch-paths": (hatch_paths, 1), "time-read": (time_read, 1), "time-write": (time_write, 2)}
    if len(argv) < 2 or argv[1] not in commands or len(argv) - 2 != commands[argv[1]][1]:
        print(__doc__, file=sys.stderr)
        return 2
    function, _ = commands[argv[1]]
    function(*argv[2:])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
