#!/usr/bin/env python3
"""Draws the program's four icons as 32 x 32, 16-colour PNG files with a transparent
surround: BTGRD (the save button with a diskette), BTGRD2 (the same button pressed),
NEW (a blank sheet with a folded corner) and A (a feasible region between its lines).

Run it from anywhere; it writes the PNG files beside itself. Only the standard library
is used, so the icons can be redrawn on any machine."""

import os
import struct
import zlib

SIZE = 32

# The 16 colours; index 0 is the transparent surround.
PALETTE = [
    (0, 0, 0),        # 0 transparent
    (0, 0, 0),        # 1 black
    (128, 128, 128),  # 2 dark grey
    (192, 192, 192),  # 3 light grey
    (255, 255, 255),  # 4 white
    (255, 255, 0),    # 5 yellow
    (128, 128, 0),    # 6 dark yellow
    (0, 128, 0),      # 7 dark green
    (120, 240, 151),  # 8 light green
    (255, 0, 0),      # 9 red
    (0, 0, 255),      # 10 blue
    (0, 0, 128),      # 11 dark blue
    (128, 0, 0),      # 12 dark red
    (0, 255, 255),    # 13 cyan
    (128, 0, 128),    # 14 purple
    (0, 128, 128),    # 15 teal
]
T, BLACK, DGREY, LGREY, WHITE, YELLOW, DYELLOW, DGREEN, LGREEN, RED = range(10)


def blank():
    return [[T] * SIZE for _ in range(SIZE)]


def rect(img, x0, y0, x1, y1, c):
    """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = c


def line(img, x0, y0, x1, y1, c):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        img[y0][x0] = c
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def polygon(img, points, c):
    """Fills the pixels whose centres lie inside the polygon (even-odd rule)."""
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            inside = False
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[i - 1]
                if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            if inside:
                img[y][x] = c


def disc(img, cx, cy, r, c):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = c


def diskette(img, ox, oy):
    """A yellow diskette with a black outline, shutter and label, 18 x 18 at (ox, oy)."""
    rect(img, ox, oy, ox + 17, oy + 17, BLACK)
    rect(img, ox + 1, oy + 1, ox + 16, oy + 16, YELLOW)
    # the metal shutter at the top, with its slot
    rect(img, ox + 4, oy + 1, ox + 13, oy + 6, BLACK)
    rect(img, ox + 10, oy + 2, ox + 12, oy + 5, YELLOW)
    # the label at the bottom
    rect(img, ox + 3, oy + 10, ox + 14, oy + 16, BLACK)
    rect(img, ox + 4, oy + 11, ox + 13, oy + 16, WHITE)
    line(img, ox + 5, oy + 13, ox + 12, oy + 13, DGREY)
    # the cut corner
    img[oy + 1][ox + 16] = BLACK
    img[oy][ox + 17] = LGREY


def button(pressed):
    img = blank()
    rect(img, 1, 1, 30, 30, BLACK)
    rect(img, 2, 2, 29, 29, LGREY)
    light, shade = (DGREY, WHITE) if pressed else (WHITE, DGREY)
    # bevel: two pixels of light on the top and left, shade on the bottom and right
    for k in (2, 3):
        line(img, 2, k, 29 - (k - 2), k, light)
        line(img, k, 2, k, 29 - (k - 2), light)
        line(img, 29 - (k - 2), k, 29 - (k - 2), 29, shade)
        line(img, k, 29 - (k - 2), 29, 29 - (k - 2), shade)
    shift = 1 if pressed else 0
    diskette(img, 7 + shift, 7 + shift)
    return img


def new_sheet():
    img = blank()
    fold = 8
    left, top, right, bottom = 6, 2, 25, 29
    polygon(img, [(left, top), (right - fold + 1, top), (right + 1, top + fold),
                  (right + 1, bottom + 1), (left, bottom + 1)], WHITE)
    line(img, left, top, right - fold, top, BLACK)
    line(img, left, top, left, bottom, BLACK)
    line(img, left, bottom, right, bottom, BLACK)
    line(img, right, top + fold, right, bottom, BLACK)
    line(img, right - fold, top, right, top + fold, BLACK)
    # the folded-over corner
    polygon(img, [(right - fold, top + 1), (right - fold, top + fold), (right, top + fold)], LGREY)
    line(img, right - fold, top, right - fold, top + fold, BLACK)
    line(img, right - fold, top + fold, right, top + fold, BLACK)
    return img


def region():
    img = blank()
    corners = [(5, 26), (5, 12), (14, 6), (26, 14), (26, 26)]
    polygon(img, corners, LGREEN)
    # the constraint lines bounding it
    line(img, 5, 1, 5, 30, BLACK)
    line(img, 1, 26, 30, 26, BLACK)
    line(img, 2, 14, 20, 2, BLACK)
    line(img, 8, 2, 29, 16, BLACK)
    line(img, 26, 8, 26, 30, BLACK)
    disc(img, 14, 6, 2, RED)
    return img


def write_png(path, img):
    # 4 bits a pixel, two pixels a byte, each row after a filter byte of 0.
    raw = b""
    for row in img:
        raw += b"\x00" + bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    alpha = bytes([0] + [255] * (len(PALETTE) - 1))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"PLTE", palette))
        f.write(chunk(b"tRNS", alpha))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, img in (("BTGRD", button(False)), ("BTGRD2", button(True)),
                      ("NEW", new_sheet()), ("A", region())):
        write_png(os.path.join(here, name + ".png"), img)


if __name__ == "__main__":
    main()
