#!/usr/bin/env python3
"""Writes study.qlr, the study fixture of the file tests, byte by byte in the study-file layout:
little-endian, no header, 120 + 8 (N + 1) bytes for N marked points. Every field holds its own value, so
a field read into or written from the wrong member cannot go unnoticed. Run it from this folder."""
import struct

wires = [(1.25, 3.5), (7.75, 5.125), (4.5, 8.375)]  # (x, y) of wires 1..3, m
field = (-1.5, 12.25, 0.5, 9.75)  # xMin, xMax, yMin, yMax, m
entered = (1500.5, -1600.25)  # entered maximum and minimum potential, V
levels = (-1400.5, -1000.75, -600.25, -200.125, 210.5, 610.75, 1010.25, 1410.125)  # entered levels, V
marks = [(0.125, 0.375), (2.625, 1.875), (9.375, 6.625), (-0.875, 4.125)]  # slot 0, then marks 1..3, m
potentials = (1800.5, -2200.25, 350.75)  # wire potentials U1..U3, V (float64)
radius = 0.03125  # m
point = (6.125, 2.875)  # given point X, Y, m

data = b"".join(struct.pack("<2f", x, y) for x, y in wires)
data += struct.pack("<4f", *field)
data += struct.pack("<2f", *entered)
data += struct.pack("<8f", *levels)
data += struct.pack("<i", len(marks) - 1)
data += b"".join(struct.pack("<2f", x, y) for x, y in marks)
data += struct.pack("<3d", *potentials)
data += struct.pack("<f", radius)
data += struct.pack("<2f", *point)
assert len(data) == 120 + 8 * len(marks)
with open("study.qlr", "wb") as out:
    out.write(data)
