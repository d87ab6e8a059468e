#!/usr/bin/env python3
"""Draws the indicator strip's three 30 x 30 pictures as 24-bit uncompressed
bitmaps on magenta (the colour the strip leaves out when it draws them).

Run it again after changing a drawing: python3 ui/pictures/draw_pictures.py
The bitmaps are committed and compiled into the program."""

import math
import os
import struct

SIZE = 30
MAGENTA = (255, 0, 255)


def blank():
    return [[MAGENTA for _ in range(SIZE)] for _ in range(SIZE)]


def write_bmp(path, pixels):
    row_bytes = SIZE * 3
    padding = (4 - row_bytes % 4) % 4
    image_size = (row_bytes + padding) * SIZE
    header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info)
        for y in range(SIZE - 1, -1, -1):  # bottom-up rows
            for r, g, b in pixels[y]:
                out.write(bytes((b, g, r)))
            out.write(b"\0" * padding)


def tombstone():
    p = blank()
    dark, mid, light, groove, edge = (70, 70, 72), (104, 104, 106), (140, 140, 142), (48, 48, 50), (30, 30, 32)
    # wider foot
    for y in range(25, 29):
        for x in range(5, 25):
            p[y][x] = dark if y > 25 else mid
    # upright slab
    for y in range(7, 25):
        for x in range(8, 22):
            p[y][x] = mid
    # arched, crowned top
    cx, cy, r = 14.5, 9.0, 7.0
    for y in range(1, 10):
        for x in range(8, 22):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                p[y][x] = mid
    for x in range(13, 17):
        p[1][x] = light
    p[0][14] = p[0][15] = light
    # horn-like points at the upper corners
    for x, y in ((7, 5), (7, 6), (8, 6), (22, 5), (22, 6), (21, 6), (6, 4), (23, 4)):
        p[y][x] = dark
    # light from the left, shadow on the right
    for y in range(3, 25):
        for x in range(8, 22):
            if p[y][x] == mid:
                if x <= 9:
                    p[y][x] = light
                elif x >= 20:
                    p[y][x] = dark
    # vertical grooves in the upper half
    for x in (11, 14, 15, 18):
        for y in range(5, 15):
            if p[y][x] != MAGENTA:
                p[y][x] = groove
    # ledge across the middle
    for x in range(7, 23):
        p[16][x] = light
        p[17][x] = dark
    # outline
    outline = [(x, y) for y in range(SIZE) for x in range(SIZE) if p[y][x] != MAGENTA and any(
        0 <= x + dx < SIZE and 0 <= y + dy < SIZE and p[y + dy][x + dx] == MAGENTA
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for x, y in outline:
        p[y][x] = edge
    return p


def orb():
    p = blank()
    c, r = 14.5, 14.6
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - c, y - c)
            if d > r:
                continue
            t = d / r
            # bright green-yellow centre through cyan to light blue at the rim
            if t < 0.25:
                col = (220, 255, 90)
            elif t < 0.45:
                k = (t - 0.25) / 0.2
                col = (int(220 - 200 * k), int(255 - 20 * k), int(90 + 140 * k))
            elif t < 0.8:
                k = (t - 0.45) / 0.35
                col = (int(20 + 100 * k), int(235 - 45 * k), int(230 + 25 * k))
            else:
                col = (90, 150, 235)
            # highlight, upper left
            if math.hypot(x - 9.5, y - 8.5) < 2.2:
                col = (235, 250, 255)
            p[y][x] = col
    # thin yellow-orange veins running out from the centre
    for angle in (20, 95, 160, 230, 300):
        a = math.radians(angle)
        for step in range(4, 13):
            wobble = 0.6 * math.sin(step * 1.3 + angle)
            x = int(round(c + math.cos(a) * step - math.sin(a) * wobble))
            y = int(round(c + math.sin(a) * step + math.cos(a) * wobble))
            if math.hypot(x - c, y - c) < r - 1:
                p[y][x] = (255, 190, 40) if step < 9 else (240, 140, 30)
    return p


def exclamation():
    p = blank()
    light_orange, orange, red_orange, red = (255, 200, 120), (255, 140, 0), (240, 70, 20), (220, 0, 0)
    # bar tapering downwards, then the dot
    for y in range(3, 20):
        half = 3.6 - 2.2 * (y - 3) / 16
        for x in range(SIZE):
            if abs(x - 14.5) <= half:
                p[y][x] = red
    for y in range(22, 27):
        for x in range(SIZE):
            if math.hypot(x - 14.5, y - 24.0) <= 2.6:
                p[y][x] = red
    # red-orange shading on the right side of the figure
    for y in range(SIZE):
        for x in range(SIZE - 1):
            if p[y][x] == red and p[y][x + 1] == MAGENTA:
                p[y][x] = red_orange
    # light orange outline
    outline = [(x, y) for y in range(SIZE) for x in range(SIZE) if p[y][x] == MAGENTA and any(
        0 <= x + dx < SIZE and 0 <= y + dy < SIZE and p[y + dy][x + dx] in (red, red_orange)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for x, y in outline:
        p[y][x] = light_orange
    # three short rays on each side
    rays = [((8, 6), (5, 4)), ((7, 12), (3, 12)), ((8, 18), (5, 20))]
    for (x0, y0), (x1, y1) in rays:
        for (a, b), (e, f) in (((x0, y0), (x1, y1)), ((29 - x0, y0), (29 - x1, y1))):
            steps = max(abs(e - a), abs(f - b))
            for i in range(steps + 1):
                x = round(a + (e - a) * i / steps)
                y = round(b + (f - b) * i / steps)
                p[y][x] = orange
    return p


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_bmp(os.path.join(here, "tombstone.bmp"), tombstone())
    write_bmp(os.path.join(here, "orb.bmp"), orb())
    write_bmp(os.path.join(here, "exclamation.bmp"), exclamation())
