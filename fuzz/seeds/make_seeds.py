#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus: a few drawings (a square parcel with a line and a circle across it, arcs
with an ellipse and a bulged 2D polyline, a 3D polyline with a point and a text, hostile entities the host refuses)
followed by calls of each target's services, in the byte format of fuzz/HostileBytes.h and fuzz/HostileDrawing.h.

Usage: make_seeds.py <corpus folder>  (writes <folder>/<Target>/<seed> for every target)
"""
import math
import os
import struct
import sys

PALETTE = [0.0, 1.0, -1.0, 0.5, 2.0, 4.0, 3.5e6, 5e5, 1e-10, -1e-10, 1e-300, 4.9e-324, 1e-6, 1e10, -1e10, 1e45,
           1e49, 1e50, 1.0000001e50, 1e51, 1e154, 2e154, 1e200, 1e308, sys.float_info.max, math.inf, -math.inf,
           math.nan, math.pi, 2 * math.pi, 0.75, -3.5e6]
PALETTE_SIZE = 32
GRID_SIZE = 32


def num(v):
    """A number: a palette selector, a grid selector (-8 to 7.5 in halves), or raw bits after selector 255."""
    for i, p in enumerate(PALETTE):
        if (math.isnan(v) and math.isnan(p)) or p == v:
            return bytes([i])
    half = v * 2
    if half == int(half) and -16 <= half < 16:
        return bytes([PALETTE_SIZE + int(half) + GRID_SIZE // 2])
    return bytes([255]) + struct.pack('>d', v)


def nums(*values):
    return b''.join(num(v) for v in values)


def flag(on):
    return bytes([1 if on else 0])


def listed_vertices(points):
    """A listed vertex list: flag 0, count, the first point, then 'new point' (mode 0) for each further one."""
    out = flag(False) + bytes([len(points)])
    for i, (x, y) in enumerate(points):
        out += (b'' if i == 0 else bytes([0])) + nums(x, y)
    return out


def lightweight(points, bulges, closed):
    out = bytes([5]) + listed_vertices(points)
    for b in bulges:
        out += (flag(True) + num(b) if b else flag(False)) + flag(False)  # bulge, no width
    return out + flag(closed) + flag(False) + flag(False)


def polyline2d(points, bulges, closed):
    out = bytes([6]) + listed_vertices(points)
    for b in bulges:
        out += flag(True) + num(b) if b else flag(False)
    return out + flag(closed) + flag(False) + flag(False)


def polyline3d(points):
    out = bytes([7]) + listed_vertices([(x, y) for x, y, _ in points])
    for _, _, z in points:
        out += flag(True) + num(z)
    return out + flag(False)


def pattern(kind, which, n, centre, size, closed):
    """A patterned planar polyline (kind 5 or 6) of n vertices."""
    out = bytes([kind]) + flag(True) + bytes([(n - 3) // 2, which]) + nums(*centre) + num(size)
    out += (flag(False) + (flag(False) if kind == 5 else b'')) * n
    return out + flag(closed) + flag(False) + flag(False)


def line(a, b):
    return bytes([0]) + nums(*a) + nums(*b)


def arc(centre, radius, start, end):
    return bytes([1]) + nums(*centre) + flag(False) + nums(radius, start, end)


def circle(centre, radius):
    return bytes([2]) + nums(*centre) + flag(False) + num(radius)


def ellipse(centre, major, ratio):
    return bytes([3]) + nums(*centre) + flag(False) + nums(*major) + nums(ratio, 0.0, 0.0)


def point(at):
    return bytes([4]) + nums(*at)


def text(at, height):
    return bytes([8]) + nums(*at) + nums(height, 0.0)


def drawing(entities, changes=b'', change_count=0):
    return bytes([len(entities)]) + b''.join(entities) + bytes([change_count]) + changes + flag(False)


SQUARE = [(0, 0), (4, 0), (4, 4), (0, 4)]
DRAWINGS = {
    'parcel': drawing([lightweight(SQUARE, [0, 0, 0, 0], True), line((-1, 2, 0), (5, 2, 0)),
                       circle((4, 4, 0), 1.5)]),
    'arcs': drawing([arc((0, 0, 0), 3, 0, 3), ellipse((1, 1, 0), (3, 0, 0), 0.5),
                     polyline2d([(0, 0), (4, 0), (4, 3), (0, 3)], [0, 0.5, 0, -0.5], True)]),
    'space': drawing([polyline3d([(0, 0, 0), (2, 0, 1), (2, 2, 2), (0, 2, 3)]), point((1, 1, 0)),
                      text((0, 0, 0), 2.5)]),
    'hostile': drawing([circle((math.nan, 0, 0), 1), lightweight([(0, 0), (1e10, 0), (1e10, 1)], [1e45, 0, 0], False),
                        lightweight([(0, 0), (0, 0), (1, 1), (2, 2)], [0, 0, 0, 0], True),
                        line((0, 0, 0), (5e-10, 0, 0))],
                       # hold the first entity open for write, erase the second
                       bytes([5, 0, 0]) + bytes([2, 0, 1]), 2),
    'long': drawing([pattern(5, 0, 300, (3.5e6, 5e5), 50, True), pattern(6, 1, 200, (0, 0), 1, False)]),
}

# Calls per target (the bytes after the drawing); each target's decoder is in fuzz/Fuzz<Target>.cpp.
CALLS = {
    'FuzzPlanIntersections': [
        flag(True) + bytes([0, 0, 0, 1, 0]),                  # entitiesCross of entities 0 and 1
        flag(True) + bytes([0, 0, 0, 1, 6, 1]),               # entityPointsTyped, as drawn
        flag(False) + nums(-1, 2, 0, 5, 2, 0, 0, 0, 0, 1, 1, 0) + bytes([0, 0, 0, 4]),  # lineEntityPoints
        flag(False) + nums(0, 0, 0, 5e-10, 0, 0, 1e10, -1, 0, 1e10, 1, 0) + bytes([0, 0, 3]),  # far extension
    ],
    'FuzzInsideTests': [
        bytes([0, 0]) + nums(1, 1, 0) + bytes([0]),           # isInsideClosedCurve
        bytes([0, 0]) + nums(0, 0, 0) + bytes([2]),           # interiorPoint
        bytes([0, 0]) + nums(0, 0, 0) + bytes([3]),           # outsidePointOnRay
    ],
    'FuzzConstructions': [
        nums(5, 0, 0, 0, 5, 0, 0, 0, 0) + bytes([4]),         # tangentCircleCenter
        nums(0, 0, 0, 2, 0, 0, 0, 2, 0) + bytes([6]),         # circumcenter
        nums(0, 0, 0, 0, 0, 0, 0, 0, 0) + bytes([0, 0, 0]),   # arcBulge
    ],
    'FuzzPolylines': [
        bytes([0, 0, 0, 1]),                                  # polylineVerticesAndBulges
        bytes([1, 0, 0, 2, 5]) + nums(4, 1, 0),    # setVertexPosition
        bytes([2, 3]) + nums(0, 0, 0, 4, 0, 0, 4, 4, 0) + bytes([1]) + num(0.5) + num(0) + bytes([1, 7, 1, 1, 0]),  # makePolyline
    ],
    'FuzzMeasures': [
        bytes([0, 0]) + nums(0, 0, 0) + bytes([3]) + num(0.75),  # measureCurve
        bytes([0, 0]) + nums(9, 9, 0) + bytes([2]),              # closestPointOnCurve
        bytes([0, 2]) + nums(0, 0, 0) + bytes([4]),              # entityArea
    ],
}


def main():
    root = sys.argv[1]
    for target, calls in CALLS.items():
        folder = os.path.join(root, target)
        os.makedirs(folder, exist_ok=True)
        for name, body in DRAWINGS.items():
            with open(os.path.join(folder, name), 'wb') as f:
                f.write(body + b''.join(calls))


if __name__ == '__main__':
    main()
