#!/usr/bin/env python3
"""Draws Tarvelo's icon: two axes, two marked points and the straight line through them.

32 x 32 pixels in the classic 16-colour palette. Writes data/tarvelo.png (4-bit indexed), or
<dir>/tarvelo.png when given a directory, and the same pixels as C++ data in
toolkit/iconpixels.h, from which the windows make their icon without reading an image file. Uses
only the standard library, so every machine draws the same bytes.
"""

import os
import struct
import sys
import zlib

SIZE = 32

# The classic 4-bit palette, in its usual order.
PALETTE = [
    ("black", (0, 0, 0)),
    ("maroon", (128, 0, 0)),
    ("green", (0, 128, 0)),
    ("olive", (128, 128, 0)),
    ("navy", (0, 0, 128)),
    ("purple", (128, 0, 128)),
    ("teal", (0, 128, 128)),
    ("silver", (192, 192, 192)),
    ("grey", (128, 128, 128)),
    ("red", (255, 0, 0)),
    ("lime", (0, 255, 0)),
    ("yellow", (255, 255, 0)),
    ("blue", (0, 0, 255)),
    ("fuchsia", (255, 0, 255)),
    ("aqua", (0, 255, 255)),
    ("white", (255, 255, 255)),
]
INDEX = {name: i for i, (name, _) in enumerate(PALETTE)}


def draw():
    pixels = [[INDEX["white"]] * SIZE for _ in range(SIZE)]

    def put(x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            pixels[y][x] = INDEX[colour]

    # A silver frame and a faint grid of 6-pixel squares, like the plot's "Show Grid".
    for v in range(4, SIZE - 3, 6):
        for t in range(1, SIZE - 1):
            put(t, v, "silver")
            put(v, t, "silver")
    for t in range(SIZE):
        put(t, 0, "grey")
        put(t, SIZE - 1, "grey")
        put(0, t, "grey")
        put(SIZE - 1, t, "grey")

    # The axes cross at the centre, two pixels wide like the main window's 3-pixel axes scaled down.
    for t in range(1, SIZE - 1):
        for w in (15, 16):
            put(t, w, "black")
            put(w, t, "black")

    # The line through the two points, across the whole plot as "Draw" draws it.
    p1 = (9, 21)
    p2 = (25, 9)
    dx, dy = p2[0] - p1[0], p2[1] - p1[1]
    for x in range(1, SIZE - 1):
        y = p1[1] + (x - p1[0]) * dy / dx
        put(x, int(round(y)), "blue")
        put(x, int(round(y)) + 1, "navy")

    # The two markers: small red circles with a maroon centre.
    for cx, cy in (p1, p2):
        for ox in range(-3, 4):
            for oy in range(-3, 4):
                r2 = ox * ox + oy * oy
                if 5 <= r2 <= 10:
                    put(cx + ox, cy + oy, "red")
                elif r2 <= 2:
                    put(cx + ox, cy + oy, "maroon")
    return pixels


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, pixels):
    rows = b""
    for row in pixels:
        packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
        rows += b"\x00" + packed
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)  # 4-bit, indexed colour
    palette = b"".join(bytes(rgb) for _, rgb in PALETTE)
    data = (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + png_chunk(b"PLTE", palette)
        + png_chunk(b"IDAT", zlib.compress(rows, 9))
        + png_chunk(b"IEND", b"")
    )
    with open(path, "wb") as out:
        out.write(data)


def write_header(path, pixels):
    colours = "\n".join(
        "    0xff%02x%02x%02xu,  // %s" % (rgb + (name,)) for name, rgb in PALETTE
    )
    rows = "\n".join('    "%s",' % "".join("%x" % index for index in row) for row in pixels)
    text = f"""// The program's icon as pixel data, drawn by scripts/make-icon.py with data/tarvelo.png; not
// edited by hand. The windows make their icon from it, so no image file is read at start.
#pragma once

#include <array>
#include <cstdint>

namespace tarvelo::icon {{

inline constexpr int kSide = {SIZE};

// ARGB, the classic 16-colour palette.
inline constexpr std::array<std::uint32_t, {len(PALETTE)}> kPalette{{
{colours}
}};

// One row a text, one hexadecimal digit a pixel: its index in kPalette.
// clang-format off
inline constexpr std::array<const char*, kSide> kRows{{
{rows}
}};
// clang-format on

}}  // namespace tarvelo::icon
"""
    with open(path, "w") as out:
        out.write(text)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    os.makedirs(out_dir, exist_ok=True)
    pixels = draw()
    write_png(os.path.join(out_dir, "tarvelo.png"), pixels)
    write_header(os.path.join(root, "toolkit", "iconpixels.h"), pixels)


if __name__ == "__main__":
    main()
