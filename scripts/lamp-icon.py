#!/usr/bin/env python3
"""The page's icon: one of the panel's lamps, lit, on its black panel, as a PNG of SIZE pixels
a side, drawn with nothing but Python's library (so the build needs no image tools).

Usage: lamp-icon.py SIZE OUTPUT"""

import struct
import sys
import zlib


def png(size, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(size))
                    for y in range(size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    size, output = int(sys.argv[1]), sys.argv[2]
    lit = (255, 0, 0)
    black = (0, 0, 0)
    # The disc fills the middle 60 %, inside what a maskable icon keeps; its edge is smoothed
    # over one pixel by the share of the pixel the disc covers (4 x 4 samples).
    centre, radius = size / 2, size * 0.3

    def pixel(x, y):
        inside = sum((x + (i + 0.5) / 4 - centre) ** 2 + (y + (j + 0.5) / 4 - centre) ** 2 <=
                     radius * radius for i in range(4) for j in range(4)) / 16
        return tuple(round(b + (l - b) * inside) for l, b in zip(lit, black))
    with open(output, "wb") as f:
        f.write(png(size, pixel))


if __name__ == "__main__":
    main()
